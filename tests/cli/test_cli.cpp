/*
 * Runs the command line tool as a separate process and compares its exit code, standard output and
 * error output with exact expectations. init() builds a new data file for each test and closes it,
 * so the tool reads a finished file from disk; some tests change it first through a short-lived
 * connection of their own. The reports are driven by tables of options and expected text, and the
 * failures by a table whose placeholder file names errors() replaces with real paths.
 */
#include <QFile>
#include <QProcess>
#include <QTest>

#include "data/database.h"
#include "data/schema.h"
#include "testdatafile.h"
#include "toolrun.h"

// ledgora-cli run as a process on one small data file:
//   1 Assets (bank)   4 Food (expense)   5 Salary (salary)    currencies: 1 Euro (1),
//     2 Bank (bank)                                                        2 Half (0.5 Euro)
//     3 Bank2 (bank, in Half)
class TestCli : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void stats_data();
    void stats();
    void statsLabelsStayOnTheirLine();
    void statsTotalUnderAGroupAccount();
    void statsStartInTheBaseCurrency();
    void list_data();
    void list();
    void errors_data();
    void errors();
    void neverCreatesAFile();
    void controlCharactersAreEscaped();
    void nameLikeAUriIsAFile();
    void help();

  private:
    std::unique_ptr<TestDataFile> m_file;
};

void TestCli::init()
{
    m_file = std::make_unique<TestDataFile>();
    // Operation 1 brings 1000 from Salary into Bank, 2 spends 1234.5 from Bank on Food, and 3 puts
    // 50 Half, which is 25 Euro, on Bank2. The expected amounts below all come from these three.
    // The tab, quotes, backslash and line break in the notes are there for the escaping tests.
    m_file->exec({
        "INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) VALUES "
        "(1, 'Euro', 0, 1), (2, 'Half', 1, 0.5)",
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES "
        "(1, 0, 2, 'Assets', 1), (2, 1, 2, 'Bank', 1), (3, 1, 2, 'Bank2', 2), "
        "(4, 0, 4, 'Food', 1), (5, 0, 1, 'Salary', 1)",
        "INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE, OBSERVATIONS) VALUES "
        "(1, '2009-03-05 10:00', 0, 5, 2, 1000, 'March pay'), "
        "(2, '2009-04-01 09:00', 0, 2, 4, 1234.5, 'tab' || char(9) || 'there, \"q\"\\back'), "
        "(3, '2010-01-01 00:00', 4, 3, 0, 50, 'line' || char(13, 10) || 'two')",
    });
    // The tool must find the rows in the file with no connection of this process still open on it.
    SharedDb().close();
}

void TestCli::cleanup()
{
    m_file.reset();
}

void TestCli::stats_data()
{
    QTest::addColumn<QStringList>("options");
    // Where this is empty, the expected amounts have a point for decimals and a comma for
    // thousands.
    QTest::addColumn<QString>("locale");
    // One line is the depth, the label and the amount, separated by tabs.
    QTest::addColumn<QStringList>("lines");
    // Bank is 1000 - 1234.50 = -234.50 and Bank2 is 50 * 0.5 = 25.00, so Assets is -209.50. Total
    // equals Assets: Food and Salary are the other side of the same movements, and adding them
    // would count the money twice.
    QTest::newRow("total") << QStringList() << QString()
                           << QStringList{"0\tTotal\t-209.50",  "1\tAssets\t-209.50",
                                          "2\tBank\t-234.50",   "2\tBank2\t25.00",
                                          "1\tFood\t-1,234.50", "1\tSalary\t1,000.00"};
    // An account's periods come one level below it and before its child accounts, so "2 2009"
    // under Assets precedes "2 Bank", whose own years are at level 3.
    QTest::newRow("by year") << QStringList{"--group", "year"} << QString()
                             << QStringList{"0\tTotal\t-209.50",   "1\t2009\t-234.50",
                                            "1\t2010\t25.00",      "1\tAssets\t-209.50",
                                            "2\t2009\t-234.50",    "2\t2010\t25.00",
                                            "2\tBank\t-234.50",    "3\t2009\t-234.50",
                                            "2\tBank2\t25.00",     "3\t2010\t25.00",
                                            "1\tFood\t-1,234.50",  "2\t2009\t-1,234.50",
                                            "1\tSalary\t1,000.00", "2\t2009\t1,000.00"};
    // Here the periods are at level 1 with the account tree beneath each. Accounts without
    // movements in a period are left out: March 2009 has no Food.
    QTest::newRow("by month, periods first")
        << QStringList{"--group", "month", "--order", "per-acc"} << QString()
        << QStringList{"0\tTotal\t-209.50",    "1\t2009-03\t1,000.00", "2\tAssets\t1,000.00",
                       "3\tBank\t1,000.00",    "2\tSalary\t1,000.00",  "1\t2009-04\t-1,234.50",
                       "2\tAssets\t-1,234.50", "3\tBank\t-1,234.50",   "2\tFood\t-1,234.50",
                       "1\t2010-01\t25.00",    "2\tAssets\t25.00",     "3\tBank2\t25.00"};
    // With no periods to put first, the order changes nothing. The row also covers the form with
    // an equals sign.
    QTest::newRow("per-acc under total is acc-per")
        << QStringList{"--order=per-acc"} << QString()
        << QStringList{"0\tTotal\t-209.50", "1\tAssets\t-209.50", "2\tBank\t-234.50",
                       "2\tBank2\t25.00",   "1\tFood\t-1,234.50", "1\tSalary\t1,000.00"};
    // Operation 2 alone takes money away, so Salary and Bank2 vanish from the tree.
    QTest::newRow("negatives") << QStringList{"--oper", "negatives"} << QString()
                               << QStringList{"0\tTotal\t-1,234.50", "1\tAssets\t-1,234.50",
                                              "2\tBank\t-1,234.50", "1\tFood\t-1,234.50"};
    // Amounts are divided by the value of the currency shown: -209.50 / 0.5 = -419.00, and Bank2
    // is back at its own 50.00.
    QTest::newRow("display currency")
        << QStringList{"--currency", "2"} << QString()
        << QStringList{"0\tTotal\t-419.00", "1\tAssets\t-419.00", "2\tBank\t-469.00",
                       "2\tBank2\t50.00",   "1\tFood\t-2,469.00", "1\tSalary\t2,000.00"};
    // Operation 3 does not touch Bank and drops out, so Assets shows Bank's part, -234.50. Food
    // and Salary stay as the other ends of Bank's operations.
    QTest::newRow("account filter: the account's path, and the whole for that account")
        << QStringList{"--account", "2"} << QString()
        << QStringList{"0\tTotal\t-234.50", "1\tAssets\t-234.50", "2\tBank\t-234.50",
                       "1\tFood\t-1,234.50", "1\tSalary\t1,000.00"};
    // The date leaves operations 2 and 3, and the type then leaves 3, so both filters have to
    // hold.
    QTest::newRow("filters") << QStringList{"--from", "2009-04-01", "--type", "4"} << QString()
                             << QStringList{"0\tTotal\t25.00", "1\tAssets\t25.00",
                                            "2\tBank2\t25.00"};
    QTest::newRow("separators given")
        << QStringList{"--decimal", ",", "--thousands", "."} << QString()
        << QStringList{"0\tTotal\t-209,50", "1\tAssets\t-209,50", "2\tBank\t-234,50",
                       "2\tBank2\t25,00",   "1\tFood\t-1.234,50", "1\tSalary\t1.000,00"};
    QTest::newRow("separators of the locale")
        << QStringList() << "de_DE.UTF-8"
        << QStringList{"0\tTotal\t-209,50", "1\tAssets\t-209,50", "2\tBank\t-234,50",
                       "2\tBank2\t25,00",   "1\tFood\t-1.234,50", "1\tSalary\t1.000,00"};
}

void TestCli::stats()
{
    QFETCH(QStringList, options);
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    const ToolRun result = RunTool(QStringList{"stats", "--db", m_file->path()} + options, locale);
    // Compared first, so that a failed run shows the tool's own message in the test log.
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // The last line must end in a line break as well.
    QCOMPARE(QString::fromUtf8(result.out), lines.join(u'\n') + u'\n');
}

void TestCli::statsLabelsStayOnTheirLine()
{
    {
        // The inner block ends this connection before the tool starts.
        CppSQLite3DB db;
        db.open(m_file->path());
        db.execDML("UPDATE ACCOUNTS SET DESCRIPTION = 'Food' || char(9) || 'and\\drink' || "
                   "char(10) WHERE ID = 4");
    }
    // The word occurs in the notes of operation 2 alone, which keeps Food in the report.
    const ToolRun result = RunTool({"stats", "--db", m_file->path(), "--search", "there"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("\n1\tFood\\tand\\\\drink\\n\t-1,234.50\n"),
             result.out.constData());
}

// Under a group account the "Total" adds what moves into or out of the group: a transfer out
// of a child counts, one between two children adds 0, an exchange between them what it adds to
// the whole.
void TestCli::statsTotalUnderAGroupAccount()
{
    {
        CppSQLite3DB db;
        db.open(m_file->path());
        db.execDML("INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES "
                   "(6, 0, 0, 'Wallet', 1)");
        // Total is -100 for the transfer to Wallet, 0 for the one between Bank and Bank2 and -1
        // for the exchange, so -101.00. The Assets line instead adds up its children, -126.00 +
        // 24.00 = -102.00, so the two need not agree.
        db.execDML(
            "INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE, "
            "CUR_EXCHANGE, CUR_COMISSION) VALUES (4, '2011-01-01 10:00', 0, 2, 6, 100, 0, 0), "
            "(5, '2011-02-01 10:00', 0, 2, 3, 40, 0, 0), "
            "(6, '2011-03-01 10:00', 1, 2, 3, 10, 0.5, 1)");
    }
    // The date keeps the three operations made by init() out of the sums.
    const ToolRun result =
        RunTool({"stats", "--db", m_file->path(), "--account", "1", "--from", "2011-01-01"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.out),
             QStringLiteral("0\tTotal\t-101.00\n1\tAssets\t-102.00\n2\tBank\t-126.00\n"
                            "2\tBank2\t24.00\n1\tWallet\t100.00\n"));
}

// A stock listed before the base currency would divide every amount by its price.
void TestCli::statsStartInTheBaseCurrency()
{
    // Taken before the change, as the output the second run has to repeat.
    const ToolRun inEuro = RunTool({"stats", "--db", m_file->path()});
    {
        CppSQLite3DB db;
        db.open(m_file->path());
        // Moving the currencies up by 10 makes Euro 11 and Half 12, which frees lower IDs for the
        // stock. Accounts must move along, or they would point at currencies that are gone.
        db.execDML("UPDATE ACCOUNTS SET ID_CUR = ID_CUR + 10");
        // A reference of 0 marks the base currency and has to stay 0; Half's reference goes from 1
        // to 11.
        db.execDML("UPDATE CURRENCIES SET ID = ID + 10, "
                   "REFERENCE = CASE WHEN REFERENCE > 0 THEN REFERENCE + 10 ELSE 0 END");
        // Now the lowest ID of all belongs to the stock. Taking it as the display currency would
        // turn -209.50 into about -1.40.
        db.execDML("INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (3, 'Acme', 11, 150)");
    }
    const ToolRun result = RunTool({"stats", "--db", m_file->path()});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, inEuro.out);
    // Equal outputs could also be equally wrong, so the known total is checked too.
    QVERIFY(result.out.startsWith("0\tTotal\t-209.50\n"));
}

void TestCli::list_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("output");
    // An account is written as its path, joined by a backslash, and the tab-separated format
    // doubles that backslash.
    const QByteArray tsv1 = "1\t2009-03-05 10:00\tTransaction\tSalary\tAssets\\\\Bank\t1,000.00\t"
                            "March pay\n";
    const QByteArray tsv2 = "2\t2009-04-01 09:00\tTransaction\tAssets\\\\Bank\tFood\t1,234.50\t"
                            "tab\\tthere, \"q\"\\\\back\n";
    // The list shows the amount in the account's own currency, 50.00 and not 25.00 Euro. An
    // operation without a second account has "Initial" in its place.
    const QByteArray tsv3 = "3\t2010-01-01 00:00\tSingle account operation\tAssets\\\\Bank2\t"
                            "Initial\t50.00\tline\\r\\ntwo\n";
    QTest::newRow("tsv escapes") << QStringList() << tsv1 + tsv2 + tsv3;
    // In this format lines end in \r\n, and a field holding a comma, quote or line break is quoted
    // with its quotes doubled. Backslashes, tabs and line breaks stay as they are, unlike in the
    // tab-separated rows.
    QTest::newRow("csv quotes")
        << QStringList{"--format", "csv"}
        << QByteArray("1,2009-03-05 10:00,Transaction,Salary,Assets\\Bank,\"1,000.00\",March "
                      "pay\r\n"
                      "2,2009-04-01 09:00,Transaction,Assets\\Bank,Food,\"1,234.50\",\"tab\tthere, "
                      "\"\"q\"\"\\back\"\r\n"
                      "3,2010-01-01 00:00,Single account operation,Assets\\Bank2,Initial,50.00,"
                      "\"line\r\ntwo\"\r\n");
    // The capitals still find "March pay", so the search ignores case.
    QTest::newRow("search") << QStringList{"--search", "MARCH"} << tsv1;
    QTest::newRow("from") << QStringList{"--from", "2009-04-01"} << tsv2 + tsv3;
    // The end date means the start of that day: operation 2, at 09:00 on it, is left out, while
    // the same date given to --from includes it.
    QTest::newRow("to") << QStringList{"--to", "2009-04-01"} << tsv1;
    QTest::newRow("currency of the rows' own accounts")
        << QStringList{"--currency-filter", "2"} << tsv3;
    // Account 1 has no operations of its own; all three rows come from its children.
    QTest::newRow("account and its children")
        << QStringList{"--account", "1"} << tsv1 + tsv2 + tsv3;
    // Finding nothing is no error: the output is empty and list() still expects exit code 0.
    QTest::newRow("nothing shown") << QStringList{"--type", "3"} << QByteArray();
}

void TestCli::list()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, output);
    const ToolRun result = RunTool(QStringList{"list", "--db", m_file->path()} + options);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // Compared as bytes, so line endings and escapes have to match exactly.
    QCOMPARE(result.out, output);
}

void TestCli::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Qt Test calls this function before init(), when no data file exists yet, so the rows carry
    // placeholders such as DB and TEXT that errors() replaces.
    const QString db = QStringLiteral("DB");
    QTest::newRow("no command") << QStringList() << "missing command";
    QTest::newRow("unknown command") << QStringList{"balance", "--db", db} << "unknown command";
    QTest::newRow("options before the command")
        << QStringList{"--db", db, "stats"} << "the command (stats, list or check) comes first";
    QTest::newRow("unknown option")
        << QStringList{"stats", "--db", db, "--bogus", "1"} << "unknown option --bogus";
    QTest::newRow("option of the other command")
        << QStringList{"list", "--db", db, "--group", "year"}
        << "option --group does not apply to list";
    QTest::newRow("missing value")
        << QStringList{"stats", "--db", db, "--group"} << "option --group needs a value";
    QTest::newRow("missing db") << QStringList{"stats"} << "missing --db FILE";
    QTest::newRow("bad group") << QStringList{"stats", "--db", db, "--group", "week"}
                               << "bad value for --group";
    // The form is right but the day does not exist, so checking the pattern alone would not do.
    QTest::newRow("bad date") << QStringList{"list", "--db", db, "--from", "2009-02-30"}
                              << "bad value for --from";
    QTest::newRow("bad type") << QStringList{"list", "--db", db, "--type", "5"}
                              << "bad value for --type";
    QTest::newRow("option of a report for check")
        << QStringList{"check", "--db", db, "--search", "x"} << "option --search does not apply";
    // A tab or line break would split the fields, and a digit or minus could be read as part of
    // the amount.
    const std::pair<const char *, const char *> badSeparators[]{{"two characters", "ab"},
                                                                {"tab", "\t"},
                                                                {"carriage return", "\r"},
                                                                {"line feed", "\n"},
                                                                {"digit", "7"},
                                                                {"minus", "-"},
                                                                {"none", ""}};
    for (const auto &[name, separator] : badSeparators)
        QTest::addRow("bad separator: %s", name)
            << QStringList{"list", "--db", db, "--decimal", separator} << "bad value for --decimal";
    QTest::newRow("same separator twice")
        << QStringList{"list", "--db", db, "--decimal", ",", "--thousands", ","}
        << "the decimal and thousands separators are both \",\"";
    // Only one separator is given here. The clash with the default decimal point shows up once the
    // defaults are filled in, so the comparison has to come after that.
    QTest::newRow("separator the same as the locale's other")
        << QStringList{"stats", "--db", db, "--thousands", "."} << "are both \".\"";
    // The escape character and the line break each become a blank, which keeps the message on one
    // line and free of terminal commands.
    QTest::newRow("control characters of a name are blanks")
        << QStringList{"list", "--db", "a\x1b[31mb\nc.db"} << "no such file: a [31mb c.db";
    QTest::newRow("stray argument")
        << QStringList{"list", "--db", db, "extra"} << "unexpected argument";
    QTest::newRow("unknown account")
        << QStringList{"stats", "--db", db, "--account", "9"} << "no account has ID 9";
    QTest::newRow("unknown display currency")
        << QStringList{"stats", "--db", db, "--currency", "7"} << "no currency has ID 7";
    QTest::newRow("unknown filter currency")
        << QStringList{"list", "--db", db, "--currency-filter", "7"} << "no currency has ID 7";
    QTest::newRow("missing file") << QStringList{"stats", "--db", "MISSING"} << "no such file";
    QTest::newRow("text file") << QStringList{"list", "--db", "TEXT"} << "not a data file";
    QTest::newRow("empty file") << QStringList{"list", "--db", "EMPTY"} << "not a data file";
    QTest::newRow("folder") << QStringList{"list", "--db", "FOLDER"} << "not a file";
    // This file passes a look at its header and fails later, hence another message than for the
    // text file.
    QTest::newRow("damaged database") << QStringList{"list", "--db", "DAMAGED"} << "cannot use";
}

void TestCli::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString folder = m_file->folder();
    QFile text(folder + "/notes.txt");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("just some text, long enough to hold a header\n");
    // Closing writes the buffered text to disk before the tool reads it.
    text.close();
    QFile empty(folder + "/empty.db");
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile damaged(folder + "/damaged.db");
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The 16 bytes of a genuine SQLite header, its final zero included, followed by 4000 bytes
    // that form no database.
    damaged.write(QByteArray("SQLite format 3") + '\0' + QByteArray(4000, 'x'));
    damaged.close();
    const QHash<QString, QString> paths{
        {"DB", m_file->path()},      {"MISSING", folder + "/missing.db"}, {"TEXT", text.fileName()},
        {"EMPTY", empty.fileName()}, {"DAMAGED", damaged.fileName()},     {"FOLDER", folder}};
    for (QString &argument : arguments)
        argument = paths.value(argument, argument);

    const ToolRun result = RunTool(arguments);
    QCOMPARE(result.exitCode, 2);
    // A failed run writes nothing to standard output, so a script reading it gets no partial
    // report.
    QCOMPARE(result.out, QByteArray());
    const QString err = QString::fromUtf8(result.err);
    QVERIFY2(err.startsWith("ledgora-cli: ") && err.contains(message), qPrintable(err));
    // One line break, found at the very end, means exactly one line, also when the file name
    // itself contains a break.
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY(err.endsWith(u'\n'));
}

void TestCli::neverCreatesAFile()
{
    // An ordinary SQLite open creates a missing file, so a mistyped name could leave an empty
    // database behind; both reports are checked for that.
    const QString missing = m_file->folder() + "/new.db";
    QCOMPARE(RunTool({"stats", "--db", missing}).exitCode, 2);
    QCOMPARE(RunTool({"list", "--db", missing}).exitCode, 2);
    QVERIFY(!QFile::exists(missing));
}

// NUL, escape and the other control characters of the data reach no terminal raw.
void TestCli::controlCharactersAreEscaped()
{
    {
        CppSQLite3DB db;
        db.open(m_file->path());
        // The escape followed by "[2J" would clear a terminal. char(155) is a control character
        // above the ASCII range, stored as two bytes in UTF-8 but expected as the single code
        // \x9b.
        db.execDML("UPDATE DAILYINPUT SET OBSERVATIONS = 'a' || char(0) || 'b' || char(27) || "
                   "'[2J' || char(127) || char(155) || 'c' WHERE ID = 1");
    }
    // The date limits the output to operation 1, so its note is the end of the text.
    const ToolRun tsv = RunTool({"list", "--db", m_file->path(), "--to", "2009-04-01"});
    QCOMPARE(tsv.err, QByteArray());
    QVERIFY2(tsv.out.endsWith("\ta\\x00b\\x1b[2J\\x7f\\x9bc\n"), tsv.out.constData());
    const ToolRun csv =
        RunTool({"list", "--db", m_file->path(), "--format", "csv", "--to", "2009-04-01"});
    // These characters are escaped in CSV too, and the field needs no quotes.
    QVERIFY2(csv.out.endsWith(",a\\x00b\\x1b[2J\\x7f\\x9bc\r\n"), csv.out.constData());
}

// SQLite reads "file:..." as a URI; the tool must open the file of that name instead.
void TestCli::nameLikeAUriIsAFile()
{
    const QString folder = m_file->folder();
    QVERIFY(QFile::copy(m_file->path(), folder + "/file:copy.db"));
    // The last argument is the folder the tool runs in, so the name can be given without a path
    // and begins with "file:". The type limits the list to operation 3.
    const ToolRun result =
        RunTool({"list", "--db", "file:copy.db", "--type", "4"}, QString(), folder);
    QCOMPARE(result.err, QByteArray());
    QVERIFY(result.out.startsWith("3\t2010-01-01 00:00\t"));
    // Read as a URI, the name would mean copy.db in the same folder, so that file must not have
    // appeared.
    QVERIFY(!QFile::exists(folder + "/copy.db"));
}

void TestCli::help()
{
    // Help works without a command or a data file, and goes to standard output as a normal result.
    const ToolRun result = RunTool({"--help"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    for (const char *expected : {"ledgora-cli stats --db FILE", "ledgora-cli list  --db FILE",
                                 "ledgora-cli check --db FILE", "--currency-filter ID", "--format",
                                 "Exit codes", "default the base currency (the lowest ID"})
        QVERIFY2(result.out.contains(expected), expected);
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
