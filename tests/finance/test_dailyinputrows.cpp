/*
 * Checks the texts of the Data view's cells, the filter that picks its rows, and the table that
 * holds its records, on a small data file rebuilt for each test run. Accounts and records are
 * loaded from that file; DailyInputCells turns a record into texts with the help of the accounts,
 * and the filters judge records through those cells. Two shortcuts are held against a plain
 * reference: the compiled row filter against ApplyRowFilter, and the fast amount search against a
 * search in the formatted text.
 */
#include <cmath>
#include <limits>
#include <random>

#include <QTest>

#include "data/formatamount.h"
#include "finance/amountcellsearch.h"

#include "finance/accounttable.h"
#include "finance/dailyinputrowfilter.h"
#include "finance/dailyinputtable.h"
#include "testdatafile.h"

// The Data view's cells and row filter on one small chart:
//   1 Assets (currency 1)        5 Expenses (expense, currency 1)
//     2 Banks (currency 1)         6 Housing (currency 2)
//       3 Checking (currency 2)  7 Cash (currency 1)
//     4 Banks2 (currency 1)      8 Cash (currency 3): the same full path as 7
class TestDailyInputRows : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls init and cleanup by name around each test function and each of its data rows,
    // so records added by one test do not reach the next.
    void init();
    void cleanup();
    void cells_data();
    void cells();
    void filter_data();
    void filter();
    void accountFilterSkipsTheKindOfASingleOperation();
    void tableFindsById();
    void tableFollowsTheGridsChanges();
    void amountSearchAgreesWithTheCell_data();
    void amountSearchAgreesWithTheCell();

  private:
    std::unique_ptr<TestDataFile> m_file;
    AccountTable m_accounts;
    DailyInputTable m_rows;
};

void TestDailyInputRows::init()
{
    m_file = std::make_unique<TestDataFile>();
    // ACCTO has two meanings: for type 4 it is a kind of operation, otherwise an account ID.
    // Record 4243 has an unknown type and accounts that do not exist. The times around midnight of
    // 2009-03-05 serve the date filters.
    m_file->exec({
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES "
        "(1, 0, 2, 'Assets', 1), (2, 1, 2, 'Banks', 1), (3, 2, 2, 'Checking', 2), "
        "(4, 1, 2, 'Banks2', 1), (5, 0, 4, 'Expenses', 1), (6, 5, 4, 'Housing', 2), "
        "(7, 0, 0, 'Cash', 1), (8, 0, 0, 'Cash', 3)",
        "INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE, OBSERVATIONS) VALUES "
        "(1, '2009-03-05 00:00', 0, 3, 6, 1234.5, 'Monthly RENT'), "
        "(2, '2009-03-05 08:15', 4, 4, 2, 5, ''), "
        "(3, '2009-03-04 23:59', 1, 2, 7, 10, 'x'), "
        "(4, '2009-03-06 10:00', 0, 8, 5, 3, NULL), "
        "(4242, '2009-03-07 10:00', 4, 8, 0, 7, ''), "
        "(4243, '2009-03-07 11:00', 7, 99, 99, -0.5, 'odd')",
    });
    // The accounts start from an empty table, while m_rows is loaded again in place. Its Load must
    // therefore replace the old records: tableFindsById still expects six after many runs of init.
    m_accounts = AccountTable();
    m_accounts.Load();
    m_rows.Load();
}

void TestDailyInputRows::cleanup()
{
    // Drops the old file before the next init. Otherwise make_unique would build the new one while
    // the old one still existed, since the assignment releases the old object last.
    m_file.reset();
}

void TestDailyInputRows::cells_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QStringList>("cells");
    // The texts stand in column order. The amount is padded on the left to ten characters: two
    // spaces and the eight of 1,234.50.
    QTest::newRow("transaction") << 1 << "." << QStringList{"1",
                                                            "2009-03-05 00:00",
                                                            "Transaction",
                                                            "Assets\\Banks\\Checking",
                                                            "Expenses\\Housing",
                                                            "  1,234.50",
                                                            "Monthly RENT"};
    QTest::newRow("comma decimal") << 1 << "," << QStringList{"1",
                                                              "2009-03-05 00:00",
                                                              "Transaction",
                                                              "Assets\\Banks\\Checking",
                                                              "Expenses\\Housing",
                                                              "  1.234,50",
                                                              "Monthly RENT"};
    // ACCTO is 2 here, but the cell reads "Correction Negative" and not the path of account 2,
    // because type 4 takes it as a kind.
    QTest::newRow("single account operation") << 2 << "."
                                              << QStringList{"2",
                                                             "2009-03-05 08:15",
                                                             "Single account operation",
                                                             "Assets\\Banks2",
                                                             "Correction Negative",
                                                             "      5.00",
                                                             ""};
    QTest::newRow("exchange") << 3 << "." << QStringList{"3",
                                                         "2009-03-04 23:59",
                                                         "Currency exchange",
                                                         "Assets\\Banks",
                                                         "Cash",
                                                         "     10.00",
                                                         "x"};
    // Type 7 and account 99 give empty texts instead of a failure, and the remaining cells are
    // still filled.
    QTest::newRow("unknown type and accounts")
        << 4243 << "." << QStringList{"4243", "2009-03-07 11:00", "", "", "", "     -0.50", "odd"};
}

void TestDailyInputRows::cells()
{
    QFETCH(int, id);
    QFETCH(QString, decimal);
    QFETCH(QStringList, cells);
    // The thousands sign is the opposite of the decimal sign, so the two never coincide.
    const QChar thousands = decimal == "." ? u',' : u'.';
    const DailyInputCells texts(m_accounts, decimal.at(0), thousands);
    const DailyInputRecord *record = m_rows.find(id);
    // Ends the test if the record is missing, before the pointer is used below.
    QVERIFY(record);
    QStringList actual;
    // Walks up to ColumnCount, so a new column makes the list longer than expected and fails the
    // test until the rows are extended.
    for (int column = 0; column < DailyInputCells::ColumnCount; ++column)
        actual << texts.cell(*record, column);
    QCOMPARE(actual, cells);
}

// An empty string, or -1 for currency and operation, means no such filter. The last column lists
// the IDs that pass, in table order.
void TestDailyInputRows::filter_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("currency");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no filter") << ""
                               << "" << -1 << -1 << ""
                               << ""
                               << "1 2 3 4 4242 4243";
    // Record 1 at 00:00 on the day is in, record 3 at 23:59 the evening before is out.
    QTest::newRow("from admits the day's midnight") << ""
                                                    << "" << -1 << -1 << "2009-03-05"
                                                    << ""
                                                    << "1 2 4 4242 4243";
    // The upper bound is the start of the day, not its end: record 1 at 00:00 passes, record 2 at
    // 08:15 on the same day does not.
    QTest::newRow("to admits only the day's midnight") << ""
                                                       << "" << -1 << -1 << ""
                                                       << "2009-03-05"
                                                       << "1 3";
    // QDate turns both strings into invalid dates, and the filter must treat an invalid bound as
    // no bound instead of hiding all rows.
    QTest::newRow("dates that are no dates filter nothing") << ""
                                                            << "" << -1 << -1 << "2009-02-30"
                                                            << "2009-13-01"
                                                            << "1 2 3 4 4242 4243";
    QTest::newRow("operation type") << ""
                                    << "" << -1 << 4 << ""
                                    << ""
                                    << "2 4242";
    QTest::newRow("currency of either account") << ""
                                                << "" << 2 << -1 << ""
                                                << ""
                                                << "1";
    // Record 4 passes through its To account, Expenses, as its From account has currency 3. Record
    // 2 passes through account 4; its ACCTO is a kind and has no currency.
    QTest::newRow("single operation judged by its account") << ""
                                                            << "" << 1 << -1 << ""
                                                            << ""
                                                            << "2 3 4";
    // Record 3 goes to account 7, whose path "Cash" is also that of account 8. It stays out
    // because account 7 has currency 1, so the currency must be found by account ID and not by
    // path.
    QTest::newRow("shared path lends no currency") << ""
                                                   << "" << 3 << -1 << ""
                                                   << ""
                                                   << "4 4242";
    // Record 1 is in Checking, below Banks, and passes. Record 2 is in Banks2 and must not, so a
    // plain "starts with" test on the path would be wrong.
    QTest::newRow("account admits itself and below") << ""
                                                     << "Assets\\Banks" << -1 << -1 << ""
                                                     << ""
                                                     << "1 3";
    QTest::newRow("account by the To cell") << ""
                                            << "Expenses" << -1 << -1 << ""
                                            << ""
                                            << "1 4";
    QTest::newRow("top account") << ""
                                 << "Assets" << -1 << -1 << ""
                                 << ""
                                 << "1 2 3";
    // Filters add up: record 4 also has type 0 but does not touch Assets, so only record 1 meets
    // both conditions.
    QTest::newRow("account and type") << ""
                                      << "Assets" << -1 << 0 << ""
                                      << ""
                                      << "1";
    QTest::newRow("search ignores case") << "rent"
                                         << "" << -1 << -1 << ""
                                         << ""
                                         << "1";
    // The search sees the formatted amount with its thousands sign, not the stored 1234.5.
    QTest::newRow("search finds the amount") << "1,234"
                                             << "" << -1 << -1 << ""
                                             << ""
                                             << "1";
    // The leading spaces belong to the cell's text, so they can be searched: they match "
    // 5.00" but not "     10.00".
    QTest::newRow("search finds the padding") << "  5.0"
                                              << "" << -1 << -1 << ""
                                              << ""
                                              << "2";
    QTest::newRow("search finds the kind") << "correction"
                                           << "" << -1 << -1 << ""
                                           << ""
                                           << "2";
    QTest::newRow("search finds the type") << "TRANSACTION"
                                           << "" << -1 << -1 << ""
                                           << ""
                                           << "1 4";
    QTest::newRow("search finds the path") << "checking"
                                           << "" << -1 << -1 << ""
                                           << ""
                                           << "1";
    QTest::newRow("search finds the date") << "03-04"
                                           << "" << -1 << -1 << ""
                                           << ""
                                           << "3";
    // The digits 4242 occur only in an identifier, so no row may pass.
    QTest::newRow("search skips the identifier") << "4242"
                                                 << "" << -1 << -1 << ""
                                                 << ""
                                                 << "";
}

void TestDailyInputRows::filter()
{
    QFETCH(QString, search);
    QFETCH(QString, account);
    QFETCH(int, currency);
    QFETCH(int, operation);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shown);
    DailyInputFilter filter;
    filter.searchText = search;
    filter.accountPath = account;
    filter.currency = currency;
    filter.operation = operation;
    // An empty text leaves the bound at its default, while a text that is no date is still passed
    // on as an invalid date.
    if (!from.isEmpty())
        filter.from = QDate::fromString(from, Qt::ISODate);
    if (!to.isEmpty())
        filter.to = QDate::fromString(to, Qt::ISODate);
    const DailyInputCells cells(m_accounts, u'.', u',');

    // The reference result: each record is judged on its own.
    QStringList passing;
    for (const DailyInputRecord &record : m_rows.records()) {
        if (ApplyRowFilter(record, filter, cells))
            passing << QString::number(record.ID);
    }
    QCOMPARE(passing.join(u' '), shown);

    QStringList compiled;
    // shownPositions returns places in the record list, not IDs, so they are turned into IDs
    // before comparing. Both ways must give the same rows in the same order.
    for (int position : DailyInputRowFilter(filter, cells).shownPositions(m_rows.records()))
        compiled << QString::number(m_rows.records()[size_t(position)].ID);
    QCOMPARE(compiled, passing);
}

// The "To / Oper" cell of an "Earnings" operation on Cash reads like the path of an account
// named Earnings; choosing that account must not admit it.
void TestDailyInputRows::accountFilterSkipsTheKindOfASingleOperation()
{
    // Record 10 is the trap: as a kind its ACCTO 3 reads "Earnings", though account 3 is Checking.
    // Record 11 really moves money from the new account 9.
    m_file->exec({
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES "
        "(9, 0, 1, 'Earnings', 1)",
        "INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE) VALUES "
        "(10, '2009-03-08 10:00', 4, 7, 3, 20), (11, '2009-03-08 11:00', 0, 9, 7, 30)",
    });
    // init loaded both tables before these inserts, so they must be loaded again to see account 9
    // and the two records.
    m_accounts = AccountTable();
    m_accounts.Load();
    m_rows.Load();
    DailyInputFilter filter;
    filter.accountPath = QStringLiteral("Earnings");
    const DailyInputCells cells(m_accounts, u'.', u',');
    // Makes sure the trap is set: if the cell's text differed from the chosen path, the check
    // below would prove nothing.
    QCOMPARE(cells.cell(*m_rows.find(10), DailyInputCells::To), filter.accountPath);
    QStringList passing;
    for (int position : DailyInputRowFilter(filter, cells).shownPositions(m_rows.records()))
        passing << QString::number(m_rows.records()[size_t(position)].ID);
    QCOMPARE(passing, QStringList{"11"});
}

void TestDailyInputRows::tableFindsById()
{
    QCOMPARE(m_rows.records().size(), size_t(6));
    QCOMPARE(m_rows.find(4242)->ACCFROM, 8);
    // IDs have gaps, here between 4 and 4242, and an absent ID must give a null pointer instead of
    // a neighbouring record.
    QVERIFY(!m_rows.find(5));
    QVERIFY(!m_rows.find(0));
}

// What the Data view does to its rows: a saved new record, a modified one, a deleted one.
void TestDailyInputRows::tableFollowsTheGridsChanges()
{
    // Six records exist, yet the answer is 4243, which is the highest ID. It must not be taken as
    // the exact number of rows.
    QCOMPARE(DailyInputTable::ExpectedCount(), 4243);
    QList<qint64> reported;
    DailyInputTable rows;
    rows.Load([&reported](qint64 records) { reported << records; });
    QVERIFY(reported.isEmpty()); // six records stay below one report's step

    DailyInputRecord added;
    added.ID = 4244;
    added.VALUE = 9;
    rows.append(added);
    // A copy, so editing it leaves the table alone until replace is called.
    DailyInputRecord changed = *rows.find(2);
    changed.VALUE = 6;
    // The place counts from 0 in the loaded order, so 1 is where record 2 stands. The ID at that
    // place must match the new record's.
    rows.replace(1, changed);
    DailyInputRecord otherId = changed;
    otherId.ID = 3;
    rows.replace(1, otherId); // not the record at that place: nothing changes
    // Removing the first record moves the others one place forward, which the lookups by ID at the
    // end of this test must survive.
    rows.removeAt(0);

    QStringList held;
    for (const DailyInputRecord &record : rows.records())
        held << QStringLiteral("%1:%2").arg(record.ID).arg(record.VALUE);
    // Record 2 has its new value, record 3 still has 10 despite the refused replace, record 1 is
    // gone and the added one stands last.
    QCOMPARE(held, (QStringList{"2:6", "3:10", "4:3", "4242:7", "4243:-0.5", "4244:9"}));
    QVERIFY(!rows.find(1));
    QCOMPARE(rows.find(4244)->VALUE, 9.0);
    // Finds record 3 itself after the shift: a lookup still using the old places would land on
    // record 4, whose ACCTO is 5.
    QCOMPARE(rows.find(3)->ACCTO, 7);
    QCOMPARE(rows.find(2)->VALUE, 6.0);
}

void TestDailyInputRows::amountSearchAgreesWithTheCell_data()
{
    // The first character is the decimal sign, the second the thousands sign; the test also builds
    // some of its search texts from them.
    QTest::addColumn<QString>("separators");
    QTest::newRow("point and comma") << ".,";
    QTest::newRow("comma and point") << ",.";
    QTest::newRow("narrow no-break space") << QStringLiteral(",\u202F");
}

// The fast search must decide exactly as searching the formatted cell does, ties and huge or
// odd values included.
void TestDailyInputRows::amountSearchAgreesWithTheCell()
{
    QFETCH(QString, separators);
    const QChar decimal = separators.at(0);
    const QChar thousands = separators.at(1);
    // Picked for rounding and width: 0.125 is an exact tie between two cents, 2.675 is stored
    // slightly below its tie, -0.001 rounds to zero, 999999.995 lies at the edge of a new digit
    // group, and the largest values overflow the cell's width.
    std::vector<double> values{0.0,     -0.0,   0.125,   2.675,        1.005,    -0.001,
                               5.0,     1234.5, -1234.5, 999999.995,   1e12,     1e12 + 0.125,
                               1e20,    -3e15,  1e300,   std::nan(""), INFINITY, -INFINITY,
                               0.00499, 0.005,  99.995,  12.5};
    // The fixed seed makes the generator give the same sequence on every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) {
        // One whole number gives two values: 12345 becomes 123.45, an amount in full cents, and
        // 12.345, which lies halfway between two cents.
        const double cents = std::uniform_int_distribution<int>(-2000000, 2000000)(random);
        values.push_back(cents / 100.0);
        values.push_back(cents / 1000.0);
        // Scales a fraction between -1 and 1 by a power of two from -10 to 60, which reaches tiny
        // amounts as well as some far wider than the cell.
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                    std::uniform_int_distribution<int>(-10, 60)(random)));
    }
    // Letters are in upper case because the cell's text is upper-cased below while the search text
    // is used as it stands. The two spaces aim at the padding.
    const QStringList searches{"5",
                               "12",
                               "1" + QString(thousands) + "234",
                               "0" + QString(decimal) + "0",
                               "-",
                               "  ",
                               "INF",
                               "NAN",
                               "00",
                               "9" + QString(decimal) + "99"};
    for (const QString &search : searches) {
        const AmountCellSearch fast(search, decimal, thousands);
        for (double value : values) {
            // The slow but plain answer: format with two decimals, pad, upper-case, then search.
            // Padding does not shorten, so a longer number keeps all its digits.
            const bool expected = FormatAmount(value, 2, decimal, thousands)
                                      .rightJustified(DailyInputCells::kValueWidth, u' ')
                                      .toUpper()
                                      .contains(search);
            // Stops at the first mismatch. Seventeen significant digits identify a double exactly,
            // so the reported value can be added to the list above.
            if (fast.matches(value) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 in %2").arg(search).arg(value, 0, 'g', 17)));
        }
    }
}

// No window system is needed for these tests. The moc include has to follow the class, as it holds
// the meta-object code for it.
QTEST_GUILESS_MAIN(TestDailyInputRows)
#include "test_dailyinputrows.moc"
