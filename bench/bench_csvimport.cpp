// Times the import of a bank statement of many lines: reading and detecting the file, reading its
// records, guessing the columns, mapping the lines, the duplicate test against the data file and
// the import in one transaction. Each figure is the median of several runs, each on a fresh
// copy of the data file.
//
//   bench_csvimport [LINES] [OPERATIONS]   (default 100000 statement lines into a data file of
//                                            100000 operations, made when missing)

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <map>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "benchdatafile.h"
#include "data/database.h"
#include "exchange/csvformat.h"
#include "exchange/statementcolumns.h"
#include "exchange/statementduplicates.h"
#include "exchange/statementimport.h"
#include "exchange/statementmapping.h"

namespace {

// Writes one generated statement to a temporary folder and takes it through the whole import five
// times. In each run the output of a stage feeds the next: bytes, format, records, column guess,
// mapped lines, duplicate marks, stored rows. The data file with the operations is only copied;
// each run works on a new copy through the shared connection, which the account lookup, too,
// depends on. Times are collected per stage, and the exit code tells whether the last run stored
// as many lines as were generated.
constexpr int kRuns = 5;
// The position is the key used in main's times map: 0 to 5 are the stages in the order they run, 6
// is their whole. A new stage must be put into both at the same place.
constexpr const char *kStages[] = {"read the file and detect its format",
                                   "read the records",
                                   "guess the columns",
                                   "map the lines",
                                   "duplicate test",
                                   "import in one transaction",
                                   "whole import"};

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// A statement as a German bank writes it: semicolons, decimal commas, DD.MM.YYYY, quoted texts.
QByteArray Statement(int lines)
{
    QByteArray text = "Buchungstag;Empfänger;Verwendungszweck;Betrag\r\n";
    text.reserve(qsizetype(lines) * 64);
    for (int i = 0; i < lines; ++i) {
        // Days stop at 28 so that the date exists in every month, and the month moves on every 28
        // lines: i = 30 gives 03.02.2024.
        const int day = i % 28 + 1;
        const int month = i / 28 % 12 + 1;
        // Spreads the amounts over debits and credits without random numbers, so the statement is
        // the same each time. i = 1 gives -142081 cents, written as -1420,81; the remainder of a
        // negative number is negative in C++, hence the abs below.
        const int cents = (i * 7919) % 250000 - 150000;
        // The semicolon inside the quoted text makes the record reader honour quotes, and the
        // running number keeps the lines distinct.
        text += QStringLiteral("%1.%2.2024;\"Händler %3\";\"Kartenzahlung; Beleg %4\";%5,%6\r\n")
                    .arg(day, 2, 10, QChar(u'0'))
                    .arg(month, 2, 10, QChar(u'0'))
                    .arg(i % 500)
                    .arg(i)
                    .arg(cents / 100)
                    .arg(std::abs(cents % 100), 2, 10, QChar(u'0'))
                    .toUtf8();
    }
    return text;
}

// Reads whichever file is open in the shared connection. MIN makes the choice the same in each
// run.
int AccountOfType(int type)
{
    return SharedDb().execScalar(
        QStringLiteral("SELECT MIN(ID) FROM ACCOUNTS WHERE ACCTYPE = %1").arg(type));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Must follow the application object, which on Unix sets the system's locale; printf would
    // otherwise print a decimal comma under some locales.
    std::setlocale(LC_NUMERIC, "C");
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int operations = argc > 2 ? std::atoi(argv[2]) : 100000;
    const QString base = QStringLiteral("/tmp/ledgora-bench-%1.db").arg(operations);
    if (!QFileInfo::exists(base)) {
        std::printf("generating %s ...\n", qPrintable(base));
        GenerateBenchDataFile(base, operations);
    }
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("statement.csv"));
    QFile csv(csvPath);
    if (!csv.open(QIODevice::WriteOnly) || csv.write(Statement(lines)) < 0)
        return 1;
    csv.close();
    const QString work = dir.filePath(QStringLiteral("work.db"));

    std::map<int, std::vector<double>> times;
    int stored = 0;
    for (int run = 0; run < kRuns; ++run) {
        // The connection is closed before its file is replaced, and the old copy removed because
        // QFile::copy does not overwrite. Without a fresh copy, the second run would meet the
        // lines stored by the first in its duplicate test.
        SharedDb().close();
        QFile::remove(work);
        QFile::copy(base, work);
        SharedDb().open(work);
        const StatementAccounts accounts{AccountOfType(2), AccountOfType(1), AccountOfType(4)};

        // start runs on for the whole import, while stage is set anew after each step.
        const auto start = Clock::now();
        auto stage = Clock::now();
        QFile file(csvPath);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const CsvFileFormat format = DetectCsvFileFormat(bytes);
        times[0].push_back(Ms(stage));
        stage = Clock::now();
        const auto records = ReadCsvRecords(DecodeText(bytes, format.encoding), format.separator);
        times[1].push_back(Ms(stage));
        stage = Clock::now();
        const StatementColumns columns =
            GuessStatementColumns(records, format.header, format.separator);
        times[2].push_back(Ms(stage));
        stage = Clock::now();
        std::vector<StatementLine> mapped = MapStatement(records, format.header, columns, accounts);
        times[3].push_back(Ms(stage));
        stage = Clock::now();
        // The second argument says whether a time column was found; the generated header has only
        // a date.
        MarkLikelyDuplicates(mapped, columns.time >= 0);
        times[4].push_back(Ms(stage));
        stage = Clock::now();
        stored = ImportStatementLines(mapped).stored;
        times[5].push_back(Ms(stage));
        times[6].push_back(Ms(start));
    }
    std::printf("%d statement lines into %d operations, %d stored per run\n", lines, operations,
                stored);
    // With five sorted runs, index 2 is the median.
    for (auto &[index, runs] : times) {
        std::sort(runs.begin(), runs.end());
        std::printf("%-40s %9.1f ms\n", kStages[index], runs[runs.size() / 2]);
    }
    return stored == lines ? 0 : 1;
}
