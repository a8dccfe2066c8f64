/*
 * Follows a bank statement from file to stored operations. The cells are first read as dates and
 * amounts, the columns are guessed, and MapStatement turns records into StatementLine values that
 * hold either an operation or a fault. MarkLikelyDuplicates then compares these lines with the
 * stored operations, and ImportStatementLines writes the ticked ones in one transaction. Profiles
 * keep the choices made for a bank's files, and StatementSession joins loading, guessing and
 * profiles. Tests that need stored operations make a TestDataFile first, which SharedDb() then
 * reads.
 */
#include <cmath>

#include <QFile>
#include <QTest>

#include "data/database.h"
#include "exchange/csvformat.h"
#include "exchange/statementamount.h"
#include "exchange/statementcolumns.h"
#include "exchange/statementdate.h"
#include "exchange/statementduplicates.h"
#include "exchange/statementimport.h"
#include "exchange/statementmapping.h"
#include "exchange/statementprofile.h"
#include "exchange/statementsession.h"
#include "finance/dailyinputstatements.h"
#include "testdatafile.h"

Q_DECLARE_METATYPE(DateFormat)

class TestStatement : public QObject
{
    Q_OBJECT

  private slots:
    void dates_data();
    void dates();
    void likelyDateFormats_data();
    void likelyDateFormats();
    void amounts_data();
    void amounts();
    void decimalSeparator_data();
    void decimalSeparator();
    void guessedColumns_data();
    void guessedColumns();
    void semicolonStatement();
    void debitCreditStatement();
    void quotedStatementWithBadDate();
    void ambiguousDates();
    void accountsFault();
    void duplicates();
    void importStoresTickedLines();
    void failedImportStoresNothing();
    void profiles();
    void sessionTakesTheFittingProfile();
};

namespace {

// The three ids differ from each other and from 0, so a swapped or unset account shows up in the
// expected lines.
constexpr int kBank = 10;
constexpr int kIncome = 20;
constexpr int kExpense = 30;
const StatementAccounts kAccounts{kBank, kIncome, kExpense};

struct Statement
{
    CsvFileFormat format;
    std::vector<CsvRecord> records;
};

// Detects the format from the raw bytes before decoding, since both the decoding and the splitting
// depend on it. A missing fixture ends the run, as QVERIFY cannot be used in a function that
// returns a value.
Statement ReadFixture(const QString &name)
{
    QFile file(QStringLiteral(FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    const QByteArray bytes = file.readAll();
    Statement statement{DetectCsvFileFormat(bytes), {}};
    statement.records =
        ReadCsvRecords(DecodeText(bytes, statement.format.encoding), statement.format.separator);
    return statement;
}

// A line as "day|from|to|value|observations", or "line N: fault".
QString Described(const StatementLine &line)
{
    // A faulty line is shown by its number and fault alone; its record may be filled only in part.
    if (!line.fault.isEmpty())
        return QStringLiteral("line %1: %2").arg(line.line).arg(line.fault);
    const DailyInputRecord &r = line.record;
    // Each arg() fills the lowest marker left, so the free text goes in last: a "%1" inside it
    // would otherwise be taken for a marker. The value is printed with six significant digits,
    // which 2345.67 just fits.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(r.DATE)
        .arg(r.ACCFROM)
        .arg(r.ACCTO)
        .arg(r.VALUE)
        .arg(r.OBSERVATIONS);
}

QStringList Described(const std::vector<StatementLine> &lines)
{
    QStringList described;
    for (const StatementLine &line : lines)
        described << Described(line);
    return described;
}

// Builds a line as mapping would deliver it: ticked and without a fault. Tests change single
// fields afterwards to make it unticked or faulty.
StatementLine ReadyLine(const QString &date, int from, int to, double value)
{
    StatementLine line;
    line.record.DATE = date;
    line.record.ACCFROM = from;
    line.record.ACCTO = to;
    line.record.VALUE = value;
    line.ticked = true;
    return line;
}

} // namespace

// An invalid QDate in the last column means that the text must be refused.
void TestStatement::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateFormat>("format");
    QTest::addColumn<QDate>("date");
    QTest::newRow("ISO") << "2024-03-05" << DateFormat::YearMonthDay << QDate(2024, 3, 5);
    // This row and the next give the same 5 March from opposite orders, so the format alone
    // decides which number is the day.
    QTest::newRow("day first") << "5/3/2024" << DateFormat::DayMonthYear << QDate(2024, 3, 5);
    QTest::newRow("month first") << "03/05/2024" << DateFormat::MonthDayYear << QDate(2024, 3, 5);
    QTest::newRow("dots, spaces") << " 05.03.2024 " << DateFormat::DayMonthYearDots
                                  << QDate(2024, 3, 5);
    QTest::newRow("no 30 February") << "30.02.2024" << DateFormat::DayMonthYearDots << QDate();
    QTest::newRow("month 13") << "13/13/2024" << DateFormat::MonthDayYear << QDate();
    // Two-digit years are refused rather than placed in a century.
    QTest::newRow("two-digit year") << "05.03.24" << DateFormat::DayMonthYearDots << QDate();
    QTest::newRow("other separator") << "05/03/2024" << DateFormat::DayMonthYearDots << QDate();
    // One day below the earliest date that is accepted.
    QTest::newRow("before 1900") << "1899-12-31" << DateFormat::YearMonthDay << QDate();
    QTest::newRow("trailing text") << "2024-03-05x" << DateFormat::YearMonthDay << QDate();
}

void TestStatement::dates()
{
    QFETCH(QString, text);
    QFETCH(DateFormat, format);
    QFETCH(QDate, date);
    QCOMPARE(ParseStatementDate(text, format).value_or(QDate()), date);
}

void TestStatement::likelyDateFormats_data()
{
    using Formats = std::vector<DateFormat>;
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<Formats>("likely");
    // No number here is above 12, so both orders fit and both are returned. Choosing between them
    // is left to the caller.
    QTest::newRow("1/2/2024 reads both ways")
        << QStringList{"1/2/2024", "3/4/2024", "12/11/2024"}
        << Formats{DateFormat::DayMonthYear, DateFormat::MonthDayYear};
    // 13 cannot be a month, which rules out month first for the whole column, including the first
    // cell that fits both.
    QTest::newRow("a day above 12 decides")
        << QStringList{"1/2/2024", "13/2/2024"} << Formats{DateFormat::DayMonthYear};
    QTest::newRow("a month-first day above 12")
        << QStringList{"1/2/2024", "2/28/2024"} << Formats{DateFormat::MonthDayYear};
    // 30 February does not rule the format out, because the other dates fit it, and the empty cell
    // does not count. The bad date is reported later, as a fault of its own line.
    QTest::newRow("one bad date among good ones")
        << QStringList{"2024-01-01", "", "2024-02-30", "2024-03-01"}
        << Formats{DateFormat::YearMonthDay};
    QTest::newRow("no date") << QStringList{"text", ""} << Formats{};
}

void TestStatement::likelyDateFormats()
{
    QFETCH(QStringList, cells);
    QFETCH(std::vector<DateFormat>, likely);
    // The comparison includes the order of the formats, with day first ahead of month first.
    QVERIFY(LikelyDateFormats(cells) == likely);
}

void TestStatement::amounts_data()
{
    // "decimal" is the separator already settled for the column. The other one of point and comma
    // can then only group thousands.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<double>("amount"); // NaN: cannot be read
    const double none = std::nan("");
    QTest::newRow("decimal comma") << "-3,50" << QChar(u',') << -3.5;
    QTest::newRow("thousands point") << "2.345,67" << QChar(u',') << 2345.67;
    QTest::newRow("euro sign after") << "-7,80 €" << QChar(u',') << -7.8;
    QTest::newRow("currency sign before the minus") << "€ -4.20" << QChar(u'.') << -4.2;
    // Brackets are the bookkeeping form of a negative amount.
    QTest::newRow("brackets") << "(8.00)" << QChar(u'.') << -8.0;
    QTest::newRow("minus behind") << "12.50-" << QChar(u'.') << -12.5;
    QTest::newRow("plus") << "+5" << QChar(u'.') << 5.0;
    QTest::newRow("thousands comma") << "1,200.00" << QChar(u'.') << 1200.0;
    QTest::newRow("apostrophes") << "1'234'567.5" << QChar(u'.') << 1234567.5;
    QTest::newRow("narrow no-break space") << "1\u202F234,5" << QChar(u',') << 1234.5;
    QTest::newRow("minus sign U+2212") << "\u22122,00" << QChar(u',') << -2.0;
    // With a decimal comma the point groups thousands, and a group has three digits. Reading on
    // regardless would turn 12.50 into 1250, so the text is refused.
    QTest::newRow("point is no group of two") << "12.50" << QChar(u',') << none;
    QTest::newRow("two decimal separators") << "1,2,3" << QChar(u',') << none;
    // Grouping belongs in front of the decimal separator only, so a point after the comma makes
    // the text unreadable.
    QTest::newRow("group after the decimals") << "1.234,567.891" << QChar(u',') << none;
    QTest::newRow("empty") << "" << QChar(u'.') << none;
    QTest::newRow("text") << "n/a" << QChar(u'.') << none;
    QTest::newRow("separator alone") << "-." << QChar(u'.') << none;
}

void TestStatement::amounts()
{
    QFETCH(QString, text);
    QFETCH(QChar, decimal);
    QFETCH(double, amount);
    const auto read = ParseAmount(text, decimal);
    // The expected NaN stands for "refused", so this branch asks for an empty result. In the other
    // branch a refused text becomes NaN and fails the comparison, where 0 could pass for an
    // amount.
    if (std::isnan(amount))
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
    else
        QCOMPARE(read.value_or(std::nan("")), amount);
}

void TestStatement::decimalSeparator_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QChar>("fallback");
    QTest::addColumn<QChar>("separator");
    // The fallback is the opposite of the expected answer here and in the next two rows, so a pass
    // shows that the cells decided.
    QTest::newRow("two decimals after a comma")
        << QStringList{"-3,50", "12"} << QChar(u'.') << QChar(u',');
    // When both kinds occur in one cell, the later one is the decimal separator.
    QTest::newRow("both kinds in one cell")
        << QStringList{"1,234.50"} << QChar(u',') << QChar(u'.');
    // A separator that occurs twice in a number can only group, so the decimal separator is the
    // other one, though no cell contains it.
    QTest::newRow("a kind twice groups") << QStringList{"1.234.567"} << QChar(u'.') << QChar(u',');
    // 1,234 may be a thousand and more or a little over one, so the fallback stands.
    QTest::newRow("three digits do not tell")
        << QStringList{"1,234", "5"} << QChar(u'.') << QChar(u'.');
    QTest::newRow("no separator") << QStringList{"5", ""} << QChar(u',') << QChar(u',');
}

void TestStatement::decimalSeparator()
{
    QFETCH(QStringList, cells);
    QFETCH(QChar, fallback);
    QFETCH(QChar, separator);
    QCOMPARE(DetectDecimalSeparator(cells, fallback), separator);
}

void TestStatement::guessedColumns_data()
{
    QTest::addColumn<QString>("fixture");
    // The five numbers are column indexes in the order of the name, counted from 0, with -1 for a
    // column the statement does not have.
    QTest::addColumn<QList<int>>("dateTimeAmountDebitCredit");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QList<int>>("text");
    QTest::newRow("semicolons") << "semicolon-windows1252.csv" << QList<int>{0, -1, 3, -1, -1}
                                << QChar(u',') << QList<int>{1};
    // Separate debit and credit columns take the place of a single amount column, so the amount
    // stays -1.
    QTest::newRow("debit and credit")
        << "debit-credit.csv" << QList<int>{0, 1, -1, 3, 4} << QChar(u'.') << QList<int>{2};
    QTest::newRow("quoted") << "quoted-bom.csv" << QList<int>{0, -1, 1, -1, -1} << QChar(u'.')
                            << QList<int>{2};
}

void TestStatement::guessedColumns()
{
    QFETCH(QString, fixture);
    QFETCH(QList<int>, dateTimeAmountDebitCredit);
    QFETCH(QChar, decimal);
    QFETCH(QList<int>, text);
    const Statement statement = ReadFixture(fixture);
    const StatementColumns c = GuessStatementColumns(statement.records, statement.format.header,
                                                     statement.format.separator);
    QCOMPARE((QList<int>{c.date, c.time, c.amount, c.debit, c.credit}), dateTimeAmountDebitCredit);
    QCOMPARE(c.decimalSeparator, decimal);
    QCOMPARE(c.text, text);
}

void TestStatement::semicolonStatement()
{
    const Statement statement = ReadFixture(QStringLiteral("semicolon-windows1252.csv"));
    StatementColumns columns;
    columns.date = 0;
    columns.dateFormat = DateFormat::DayMonthYearDots;
    columns.amount = 3;
    columns.decimalSeparator = u',';
    // The texts of several columns are joined with " - " in the order given here.
    columns.text = {1, 2};
    const auto lines = MapStatement(statement.records, true, columns, kAccounts);
    // The sign chooses the accounts and the stored value is positive. A payment of -3,50 goes from
    // the bank, 10, to expense, 30, as 3.5; the salary of 2345.67 goes from income, 20, to the
    // bank. Without a time column the time is 00:00.
    QCOMPARE(Described(lines),
             (QStringList{
                 QStringLiteral("2024-01-02 00:00|10|30|3.5|Bäckerei Müller - Brötchen"),
                 QStringLiteral("2024-01-15 00:00|20|10|2345.67|Arbeitgeber GmbH - Gehalt Januar"),
                 QStringLiteral("2024-01-31 00:00|10|30|7.8|Café Größe - Kaffee – 2 Stück"),
             }));
    QVERIFY(std::all_of(lines.begin(), lines.end(), [](const StatementLine &line) {
        return line.ticked && line.record.OPERTYPE == 0 && line.record.OPERID == 0;
    }));
}

void TestStatement::debitCreditStatement()
{
    const Statement statement = ReadFixture(QStringLiteral("debit-credit.csv"));
    StatementColumns columns;
    columns.date = 0;
    columns.time = 1;
    // With two columns the column gives the direction instead of a sign: debit leaves the bank
    // account and credit comes in from the income account.
    columns.debit = 3;
    columns.credit = 4;
    columns.text = {2};
    const auto lines = MapStatement(statement.records, true, columns, kAccounts);
    QCOMPARE(Described(lines), (QStringList{
                                   "2024-03-01 08:15|10|30|4.2|Coffee shop",
                                   "2024-03-01 12:00|20|10|15|Refund",
                                   "2024-03-02 09:30|10|30|1200|Rent",
                                   "line 5: The line has both a debit and a credit amount",
                               }));
    // A faulty line stays in the list, so it can be shown with its number, but comes without a
    // tick.
    QVERIFY(!lines[3].ticked);

    columns.time = 2;
    QCOMPARE(Described(MapStatement(statement.records, true, columns, kAccounts).front()),
             QStringLiteral("line 2: The time \"Coffee shop\" cannot be read"));
}

void TestStatement::quotedStatementWithBadDate()
{
    const Statement statement = ReadFixture(QStringLiteral("quoted-bom.csv"));
    StatementColumns columns;
    columns.date = 0;
    columns.amount = 1;
    columns.text = {2};
    // A bad date costs its own line only: the lines after it are still mapped. The quoted text
    // keeps its line break in the observations.
    QCOMPARE(Described(MapStatement(statement.records, true, columns, kAccounts)),
             (QStringList{
                 "2024-02-01 00:00|10|30|10|Groceries, fruit",
                 "line 4: The date \"2024-02-30\" cannot be read as YYYY-MM-DD",
                 "2024-02-03 00:00|20|10|25.5|He said \"thanks\"\r\nsecond line",
                 "2024-02-04 00:00|10|30|8|Brackets",
             }));

    // One line for each fault. The data has no header, so the numbering starts at 1 with a data
    // line. The last line has a good date, but its open quote swallows the rest, so that is the
    // fault reported.
    const std::vector<CsvRecord> faulty = ReadCsvRecords(
        u"2024-01-01,,no amount\n,5,no date\n2024-01-02,0.00,zero\n2024-01-03,x,bad\n"
        u"2024-01-04,\"1.00,open",
        u',');
    QCOMPARE(Described(MapStatement(faulty, false, columns, kAccounts)),
             (QStringList{
                 "line 1: The line has no amount",
                 "line 2: The line has no date",
                 "line 3: The amount is 0",
                 "line 4: The amount \"x\" cannot be read",
                 "line 5: A quoted field is not closed",
             }));
}

void TestStatement::ambiguousDates()
{
    const Statement statement = ReadFixture(QStringLiteral("ambiguous-dates.csv"));
    QVERIFY(!statement.format.header);
    // The list holds pointers to records, so the statement has to live as long as the list is
    // used.
    const std::vector<const CsvRecord *> data = StatementDataRecords(statement.records, false);
    QVERIFY(LikelyDateFormats(ColumnCells(data, 0)).size() == 2);
    StatementColumns columns;
    columns.date = 0;
    columns.amount = 1;
    // The same first cell gives 1 February read day first and 2 January read month first. Nothing
    // in the file can tell which is meant, so MapStatement follows the format it is given.
    columns.dateFormat = DateFormat::DayMonthYear;
    QCOMPARE(MapStatement(statement.records, false, columns, kAccounts)[0].record.DATE,
             QStringLiteral("2024-02-01 00:00"));
    columns.dateFormat = DateFormat::MonthDayYear;
    QCOMPARE(MapStatement(statement.records, false, columns, kAccounts)[0].record.DATE,
             QStringLiteral("2024-01-02 00:00"));
}

void TestStatement::accountsFault()
{
    QVERIFY(StatementAccountsFault(kAccounts).isEmpty());
    // An account id of 0 means that none has been chosen.
    QCOMPARE(StatementAccountsFault({0, kIncome, kExpense}),
             QStringLiteral("Choose the bank account of the statement"));
    QCOMPARE(StatementAccountsFault({kBank, kIncome, 0}),
             QStringLiteral("Choose the accounts for money in and for money out"));
    // Money in from the bank account itself would be a transfer from the account to itself.
    QCOMPARE(StatementAccountsFault({kBank, kBank, kExpense}),
             QStringLiteral("Money in and money out need accounts other than the bank account"));
}

void TestStatement::duplicates()
{
    TestDataFile file;
    file.exec({
        "INSERT INTO DAILYINPUT (ID,OPERTYPE,ACCFROM,ACCTO,VALUE,DATE) VALUES "
        "(1,0,10,30,3.5,'2024-01-02 14:30')",
        "INSERT INTO DAILYINPUT (ID,OPERTYPE,ACCFROM,ACCTO,VALUE,DATE) VALUES "
        "(2,0,10,31,9,'2024-01-02 00:00')",
        "INSERT INTO DAILYINPUT (ID,OPERTYPE,ACCFROM,ACCTO,VALUE,DATE) VALUES "
        "(3,4,10,0,9,'2024-01-02 00:00')",
    });
    std::vector<StatementLine> lines{
        ReadyLine("2024-01-02 00:00", 10, 30, 3.5),      // the stored 14:30 purchase
        ReadyLine("2024-01-02 00:00", 10, 30, 3.500001), // the same once stored; one answer only
        ReadyLine("2024-01-02 00:00", 10, 30, 9),        // other account
        ReadyLine("2024-01-03 00:00", 10, 30, 3.5),      // other day
        ReadyLine("2024-01-02 00:00", 10, 0, 9),         // a single account operation is no match
    };
    // A sixth line equal to the first but with a fault, which must be passed over in the search
    // for duplicates.
    lines.push_back(lines.front());
    lines.back().fault = QStringLiteral("faulty");
    lines.back().ticked = false;
    // With false only the day is compared, so the line at 00:00 matches the operation stored at
    // 14:30. The second line equals it too once rounded to 3.5, but one stored operation answers
    // for one line only.
    MarkLikelyDuplicates(lines, false);
    QList<bool> ticked, duplicate;
    for (const StatementLine &line : lines) {
        ticked << line.ticked;
        duplicate << line.duplicate;
    }
    QCOMPARE(duplicate, (QList<bool>{true, false, false, false, false, false}));
    // A likely duplicate loses its tick, so it is not imported unless someone ticks it again. The
    // other lines keep theirs as they were.
    QCOMPARE(ticked, (QList<bool>{false, true, true, true, true, false}));

    std::vector<StatementLine> timed{ReadyLine("2024-01-02 00:00", 10, 30, 3.5),
                                     ReadyLine("2024-01-02 14:30", 10, 30, 3.5)};
    // With true the time counts as well: 00:00 no longer matches the 14:30 operation, while the
    // second line does.
    MarkLikelyDuplicates(timed, true);
    QVERIFY(!timed[0].duplicate);
    QVERIFY(timed[1].duplicate);
}

void TestStatement::importStoresTickedLines()
{
    TestDataFile file;
    // The highest id in use is 7, so the two lines stored below become 8 and 9.
    file.exec(
        {"INSERT INTO DAILYINPUT (ID,OPERTYPE,VALUE,DATE) VALUES (7,4,1,'2020-01-01 00:00')"});
    std::vector<StatementLine> lines{
        ReadyLine("2024-01-02 00:00", 10, 30, 1.234567),
        ReadyLine("2024-01-03 00:00", 10, 30, 5),
        ReadyLine("2024-01-04 08:00", 20, 10, 2.5),
    };
    // Quotes and a semicolon must arrive in the table as plain text, which the comparison after
    // reading back confirms.
    lines[0].record.OBSERVATIONS = QStringLiteral("it's \"quoted\"; DROP TABLE X");
    lines[1].ticked = false;
    lines.push_back(ReadyLine("2024-01-05 00:00", 10, 30, 6));
    // This line is still ticked, so it is the fault alone that keeps it out.
    lines.back().fault = QStringLiteral("faulty");
    QList<int> progress;
    const StatementImportResult result = ImportStatementLines(
        lines, [&progress](int done, int total) { progress << done << total; });
    QCOMPARE(result.stored, 2);
    QVERIFY(result.error.isEmpty());
    // The total counts the two lines that are stored, not the four passed in, and the last report
    // says that all are done.
    QCOMPARE(progress.mid(progress.size() - 2), (QList<int>{2, 2}));
    DailyInputRecord read;
    ReadDailyInput(8, read);
    // 1.234567 is stored with six significant digits. The same rounding makes 3.500001 equal to
    // 3.5 in the duplicates test.
    QCOMPARE(read.VALUE, 1.23457);
    QCOMPARE(read.OBSERVATIONS, lines[0].record.OBSERVATIONS);
    QCOMPARE(read.OPERTYPE, 0);
    ReadDailyInput(9, read);
    QCOMPARE(read.DATE, QStringLiteral("2024-01-04 08:00"));
    QCOMPARE(read.ACCFROM, 20);
    // One operation was there before and two were added.
    QCOMPARE(SharedDb().execScalar("SELECT COUNT(*) FROM DAILYINPUT"), 3);
}

void TestStatement::failedImportStoresNothing()
{
    TestDataFile file;
    // The trigger refuses the value 666, which the second line carries. The first line has gone in
    // by then, so the test shows that it is taken out again.
    file.exec({"INSERT INTO DAILYINPUT (ID,OPERTYPE,VALUE,DATE) VALUES (1,0,1,'2020-01-01 00:00')",
               "CREATE TRIGGER refuse BEFORE INSERT ON DAILYINPUT WHEN NEW.VALUE = 666 "
               "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"});
    const std::vector<StatementLine> lines{ReadyLine("2024-01-02 00:00", 10, 30, 1),
                                           ReadyLine("2024-01-03 00:00", 10, 30, 666)};
    const StatementImportResult result = ImportStatementLines(lines);
    QCOMPARE(result.stored, 0);
    QVERIFY2(result.error.startsWith("Nothing was imported: ") &&
                 result.error.contains("refused by the test"),
             qPrintable(result.error));
    QCOMPARE(SharedDb().execScalar("SELECT COUNT(*) FROM DAILYINPUT"), 1);
    // No transaction is left open: the next statement commits on its own.
    DailyInputRecord record;
    // The new id is 2, right after the one old row, so nothing of the failed import is left in the
    // table.
    QCOMPARE(InsertDailyInput(record), 2);
    QCOMPARE(ImportStatementLines({ReadyLine("2024-01-02 00:00", 10, 30, 1)}).stored, 1);
}

void TestStatement::profiles()
{
    StatementProfile first;
    first.format = {TextEncoding::Windows1252, u';', true};
    first.columns.date = 0;
    first.columns.dateFormat = DateFormat::DayMonthYearDots;
    first.columns.debit = 3;
    first.columns.credit = 4;
    first.columns.decimalSeparator = u',';
    first.columns.text = {1, 2};
    first.accounts = kAccounts;
    // This profile is recognised by its column names. The second one has no header and can be
    // recognised only by its separator and column count.
    first.headerNames = QStringList{"Tag", "Text", "Zweck", "Soll", "Haben"};
    first.columnCount = 5;
    StatementProfile second;
    second.format = {TextEncoding::Utf8, u',', false};
    second.columns.amount = 2;
    second.accounts = {11, kIncome, kExpense};
    second.columnCount = 3;

    std::vector<StatementProfile> profiles;
    RememberStatementProfile(profiles, first);
    RememberStatementProfile(profiles, second);
    // The third call passes the first profile again with one change. It has to replace the stored
    // one, so two profiles remain.
    first.columns.time = 5;
    RememberStatementProfile(profiles, first);
    QCOMPARE(profiles.size(), size_t(2));

    const auto read = StatementProfilesFromText(StatementProfilesText(profiles));
    QCOMPARE(read.size(), size_t(2));
    // Comparing the two texts covers each stored field at once. The checks below then pin the
    // values of the profile that was remembered last, which comes first in the list.
    QCOMPARE(StatementProfilesText(read), StatementProfilesText(profiles));
    const StatementProfile &back = read.front();
    QCOMPARE(back.accounts.bank, kBank);
    QCOMPARE(back.format.encoding, TextEncoding::Windows1252);
    QCOMPARE(back.columns.dateFormat, DateFormat::DayMonthYearDots);
    QCOMPARE(back.columns.time, 5);
    QCOMPARE(back.columns.text, (QList<int>{1, 2}));

    // Gives the bank account of the profile found, or 0 for none, which no profile here uses. The
    // pointer leads into the list, so "read" must outlive it.
    const auto bankOf = [&read](QChar separator, const QStringList &fields) {
        const StatementProfile *p = FindStatementProfile(read, separator, CsvRecord{1, fields});
        return p ? p->accounts.bank : 0;
    };
    QCOMPARE(bankOf(u';', first.headerNames), kBank);
    // Three fields parted by commas fit the profile without a header, whatever they contain.
    QCOMPARE(bankOf(u',', {"2024-01-01", "x", "1.00"}), 11);
    // Two fields do not match its three columns, and in the next check the known column names come
    // with the wrong separator. Neither finds a profile.
    QCOMPARE(bankOf(u',', {"2024-01-01", "1.00"}), 0);
    QCOMPARE(bankOf(u',', first.headerNames), 0);
    QCOMPARE(BankStatementProfile(read, 11)->columns.amount, 2);
    QVERIFY(!BankStatementProfile(read, 99));
    // Settings that cannot be read give an empty list and no error.
    QVERIFY(StatementProfilesFromText(QStringLiteral("not json")).empty());
}

void TestStatement::sessionTakesTheFittingProfile()
{
    const QString fixture = QStringLiteral(FIXTURES "/semicolon-windows1252.csv");
    StatementSession fresh;
    QString error;
    QVERIFY(fresh.load(fixture, {}, error));
    QCOMPARE(fresh.columns.amount, 3);
    // A guessed date format does not count as chosen. One that comes from a profile does, as the
    // second session shows.
    QVERIFY(!fresh.dateFormatChosen);
    QCOMPARE(fresh.columnNames().value(1), QStringLiteral("Empfänger"));

    // What a person chose for this bank's files comes back with the next file of its kind.
    StatementProfile chosen = fresh.profile();
    // Guessing alone finds text column 1 only, so getting {1, 2} back proves that the profile was
    // used.
    chosen.columns.text = {1, 2};
    chosen.accounts = kAccounts;
    StatementSession next;
    QVERIFY(next.load(fixture, {chosen}, error));
    QCOMPARE(next.columns.text, (QList<int>{1, 2}));
    QCOMPARE(next.accounts.moneyOut, kExpense);
    QVERIFY(next.dateFormatChosen);

    // Another separator gives other columns: they are guessed again.
    next.setFormat({TextEncoding::Windows1252, u',', true});
    // Split at commas the file has two columns, and none is found to hold amounts. The indexes
    // from the profile would point at the wrong cells, so they must not be kept.
    QCOMPARE(next.columns.amount, -1);
    QCOMPARE(next.columnCount(), 2);
    next.setFormat({TextEncoding::Windows1252, u';', true});
    // Back at semicolons the amount column is found again.
    QCOMPARE(next.columns.amount, 3);

    // A file that cannot be opened makes load() return false and put the reason into "error".
    QVERIFY(!next.load(QStringLiteral(FIXTURES "/missing.csv"), {}, error));
    QVERIFY(error.startsWith(QStringLiteral("The file cannot be read")));
}

QTEST_GUILESS_MAIN(TestStatement)
#include "test_statement.moc"
