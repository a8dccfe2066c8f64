/*
 * Holds the whole help text as one string literal, which RunCli prints through CliOutput without
 * opening a data file.
 */
#include "cli/helptext.h"

// The pointer is to a string literal, so it stays valid for the whole run and the caller must not
// free it. The text repeats facts that live elsewhere and has to change with them: option names,
// choices and commands from the tables in clioptions.cpp, defaults from CliOptions, and exit codes
// 1 and 2 from kFindings and kFailure in runcli.cpp. For example, "total (default)" holds because
// CliOptions::group starts at 1, the number kGroups gives to "total".
const char *HelpText()
{
    // In a raw string the backslashes are printed as they stand: \t below shows as a backslash and
    // a t, not as a tab, and must not be doubled. Line breaks and indentation are part of the
    // output too, so reindenting the source would shift the help. The text starts right after the
    // opening parenthesis to avoid a blank first line, and its last line break ends the output. A
    // closing parenthesis directly followed by a double quote would end the literal early; the
    // reverse order, as in (0 for "Total"), does no harm.
    return R"(ledgora-cli: reports on a Ledgora data file, computed as the desktop program does.

Usage:
  ledgora-cli stats --db FILE [--group total|year|month] [--oper all|negatives|positives]
                    [--order acc-per|per-acc] [--currency ID] [FILTERS]
                    [--decimal C] [--thousands C]
  ledgora-cli list  --db FILE [FILTERS] [--format tsv|csv] [--decimal C] [--thousands C]
  ledgora-cli check --db FILE
  ledgora-cli --help

FILTERS (those of the Data view; each left out filters nothing):
  --account ID           the account chosen in the account picker: rows whose own
                         accounts (From, and To unless the operation is a single account
                         operation) have that account's path or lie below it; the
                         statistics' "Total" then counts what each operation moves into or
                         out of that account and the accounts below it
  --from YYYY-MM-DD      rows dated on that day at 00:00 or later
  --to YYYY-MM-DD        rows dated on that day at 00:00 or earlier
  --currency-filter ID   rows whose own accounts (From, and To unless the operation is a
                         single account operation) hold that currency
  --type N               operation type: 0 Transaction, 1 Currency exchange, 2 Stock
                         operation, 3 Investment, 4 Single account operation
  --search TEXT          rows with TEXT in any cell but Id, ignoring case

stats options (the Stats page):
  --group    total (default), year or month: the periods below each account
  --oper     all (default), negatives or positives: which amounts are counted
  --order    acc-per (default): accounts with their periods below them;
             per-acc: periods with their accounts below them
  --currency ID of the display currency; default the base currency (the lowest ID
             whose value is exactly 1), else the first currency of the file

  stats prints one line per item of the tree, each item before its children:
  depth (0 for "Total"), a tab, the label (escaped as list's tsv escapes a cell), a tab,
  the amount as the page shows it (empty when the display currency is worth 0).

list options:
  --format   tsv (default): cells separated by tabs; a backslash, tab, line feed and
             carriage return inside a cell are written \\, \t, \n and \r.
             csv: RFC 4180, lines ending in CR LF.
             In both, any other control character (U+0000 to U+001F, U+007F to U+009F)
             is written \xHH, HH its code point in hex.
  list prints the shown rows in grid order with the cells Id, Date, Type, From,
  To / Oper, Value (without its left padding) and Observations.

check:
  runs SQLite's quick check of the file and checks the records: parents that are missing,
  parents or currency references that form a loop, accounts naming a missing currency,
  operations naming a missing account, integers beyond 32 bits (rows the desktop program
  leaves out) and texts that are not UTF-8. It prints one line per finding.

Number separators:
  --decimal C, --thousands C  one character each, not a digit, "-" or a control
                              character, and not the same for both; default those of the
                              locale (LC_ALL, LC_NUMERIC, LANG), as the desktop program
                              reads them.

The data file must exist and be a SQLite database; one whose tables include neither
ACCOUNTS nor DAILYINPUT belongs to another program. It is opened read-only and never
created or changed. An older edition's file is read as the
desktop program's upgrade would leave it, from a copy in memory. A file that another
program holds locked is waited for up to 5 s, with a line on stderr after 1 s.

Exit codes:
  0  the report was written (or this help); check: no findings
  1  check: one line per finding was written
  2  bad arguments, a missing, unreadable or foreign file, a row that cannot be read (a
     report leaves none out), a database error, or output that could not be written;
     one line on stderr says which
)";
}
