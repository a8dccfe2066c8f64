/*
 * Checks how transactions are summed into the statistics tree, which display currency is chosen at
 * the start and which bars the chart shows for a selected item. Short text records become
 * DAILYINPUT rows through insertOf() and insert(); nodesOf() loads the tables and runs
 * RecomputeStatistics, and linesOf() flattens the resulting tree to text for comparison. Records
 * must be inserted before nodesOf() runs, since it reads the tables anew on each call. init()
 * supplies the same accounts and currencies to each test, and a few tests add to them, replace
 * them or use StatsTotals directly.
 */
#include <QTest>

#include "data/currencymap.h"
#include "data/database.h"
#include "finance/accounttable.h"
#include "finance/dailyinputstatements.h"
#include "finance/dailyinputtable.h"
#include "finance/displaycurrency.h"
#include "finance/recomputestatistics.h"
#include "finance/statschart.h"
#include "finance/statstotals.h"
#include "testdatafile.h"

// The statistics over one chart, in currency 1 (factor 1) unless told:
//   1 P (bank)          3 B (bank)   4 S (salary)   5 E (expense)   8 Q (bank)
//     2 A (bank)                                                      9 X, 10 Y (banks)
//       6 C1, 7 C2 (banks)
//   11 L1 and 12 L2 (banks) are each other's parent; 13 Self is its own parent.
// Currencies: 1 factor 1, 2 factor 2, 3 factor 0.
class TestStatistics : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void tree_data();
    void tree();
    void perAccWithGroupTotalIsAccPer();
    void loopingParentsCountOnce();
    void deepChainRollsUpWithoutRecursion();
    void sameAsReadingEachRecord();
    void displayCurrencyStartsOnTheBase_data();
    void displayCurrencyStartsOnTheBase();
    void chart_data();
    void chart();

  private:
    void insert(const QStringList &records);
    std::vector<StatsNode> nodesOf(const QList<int> &ids, const StatisticsOptions &options,
                                   int filterAccount = 0);
    QStringList treeOf(const QStringList &records, const StatisticsOptions &options,
                       int filterAccount = 0, const QList<int> &extraIds = {});
    QStringList recomputed(const QList<int> &ids, const StatisticsOptions &options,
                           int filterAccount = 0);

    // Holds the database of the running test; init() creates it and cleanup() drops it, so nothing
    // inserted by one data row reaches the next.
    std::unique_ptr<TestDataFile> m_file;
};

namespace {

// One line per node, a parent before its children, as depth, label, amount and picture: account B
// directly below the total gives "1|B|100.00|26". The depth keeps the shape of the tree visible in
// a flat list.
QStringList linesOf(const std::vector<StatsNode> &top)
{
    QStringList lines;
    VisitPreOrder(top, [&lines](const StatsNode &node, int depth) {
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(depth)
                     .arg(node.label, node.amount)
                     .arg(node.picture);
    });
    return lines;
}

// As the rows of tree_data show, group 1 has no periods, 2 goes by year and 3 by month; oper 0
// shows both signs, 1 negatives and 2 positives; order 0 puts accounts above periods and 1 periods
// above accounts.
StatisticsOptions optionsOf(int group, int oper = 0, int order = 0, int currency = 1)
{
    StatisticsOptions options;
    options.group = group;
    options.oper = oper;
    options.order = order;
    options.currency = currency;
    return options;
}

// Transactions as "date from to value"; an exchange as "date from to value rate commission".
QString insertOf(int id, const QString &record)
{
    const QStringList f = record.split(u' ');
    // Four fields make a transaction. An exchange must give both the rate and the commission,
    // because f[5] is read as soon as there are more than four.
    const bool exchange = f.size() > 4;
    // The last arg() call fills %4 to %8 in one go: both accounts, the value, the rate and the
    // commission. The last two are 0 for a plain transaction.
    return QStringLiteral("INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE, "
                          "CUR_EXCHANGE, CUR_COMISSION) VALUES (%1, '%2 10:00', %3, %4, %5, %6, "
                          "%7, %8)")
        .arg(id)
        .arg(f[0])
        .arg(exchange ? 1 : 0)
        .arg(f[1], f[2], f[3], exchange ? f[4] : "0", exchange ? f[5] : "0");
}

// A gets 1000 from S in 2008, then gives 300 to E and 100 to B in 2009, so it ends at 600. The
// whole is 700: income counts as 1000, the expense as -300, and the move between the banks A and B
// cancels out.
const QStringList kYears{"2008-06-01 4 2 1000", "2009-01-15 2 5 300", "2009-02-01 2 3 100"};

} // namespace

// The IDs are written out because records and expected trees refer to them. Account 14, Under,
// hangs below account 11, so its chain of parents runs into the loop of 11 and 12 instead of
// reaching a top account.
void TestStatistics::init()
{
    m_file = std::make_unique<TestDataFile>();
    m_file->exec({
        "INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) VALUES "
        "(1, 'One', 0, 1), (2, 'Two', 0, 2), (3, 'Zero', 0, 0)",
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES "
        "(1, 0, 2, 'P', 1), (2, 1, 2, 'A', 1), (3, 0, 2, 'B', 1), (4, 0, 1, 'S', 1), "
        "(5, 0, 4, 'E', 1), (6, 2, 2, 'C1', 1), (7, 2, 2, 'C2', 1), (8, 0, 2, 'Q', 1), "
        "(9, 8, 2, 'X', 1), (10, 8, 2, 'Y', 1), (11, 12, 2, 'L1', 1), (12, 11, 2, 'L2', 1), "
        "(13, 13, 2, 'Self', 1), (14, 11, 2, 'Under', 1)",
    });
}

void TestStatistics::cleanup()
{
    m_file.reset();
}

// IDs count up from 1 in the order of the records, and the callers rely on that when they list the
// rows to show. A second call in the same test would hand out the same IDs again.
void TestStatistics::insert(const QStringList &records)
{
    QStringList inserts;
    for (const QString &record : records)
        inserts << insertOf(int(inserts.size() + 1), record);
    if (!inserts.isEmpty())
        m_file->exec(inserts);
}

// Inserts the records and shows them all. The extra IDs are appended after them, which lets a test
// repeat a row or name one that does not exist.
QStringList TestStatistics::treeOf(const QStringList &records, const StatisticsOptions &options,
                                   int filterAccount, const QList<int> &extraIds)
{
    insert(records);
    QList<int> ids;
    for (int id = 1; id <= records.size(); ++id)
        ids << id;
    return recomputed(ids + extraIds, options, filterAccount);
}

// Computes over what is already in the database, so a test can compare several settings without
// inserting its records twice.
QStringList TestStatistics::recomputed(const QList<int> &ids, const StatisticsOptions &options,
                                       int filterAccount)
{
    return linesOf(nodesOf(ids, options, filterAccount));
}

// The lookup passed to RecomputeStatistics hands out records from the local table, which lives
// until the call is over. The tables are gone once the nodes are returned, so the nodes have to
// carry their own texts and amounts.
std::vector<StatsNode> TestStatistics::nodesOf(const QList<int> &ids,
                                               const StatisticsOptions &options, int filterAccount)
{
    AccountTable accounts;
    accounts.Load();
    CurrencyMap currencies;
    currencies.Load();
    DailyInputTable table;
    table.Load();
    const std::vector<int> shown(ids.begin(), ids.end());
    return RecomputeStatistics(shown, filterAccount, options, accounts, currencies,
                               [&](int id) { return table.find(id); });
}

void TestStatistics::tree_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("oper");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("currency");
    QTest::addColumn<int>("filterAccount");
    // In the expected lines, 10 is the picture of a node with children. A leaf has 26, 28 or 25
    // for an account of type 2, 1 or 4, period rows of that account included, and 33 marks a
    // childless total or a period of the whole.
    QTest::addColumn<QStringList>("tree");

    const QStringList transfer{"2009-03-05 2 3 100"};
    QTest::newRow("no rows") << QStringList() << 1 << 0 << 0 << 1 << 0
                             << QStringList{"0|Total|0.00|33"};
    // A gives 100 to B: A and its parent P show -100, B shows 100, and the whole stays at 0.
    QTest::newRow("transfer: accounts by ID, parents roll up")
        << transfer << 1 << 0 << 0 << 1 << 0
        << QStringList{"0|Total|0.00|10", "1|P|-100.00|10", "2|A|-100.00|26", "1|B|100.00|26"};
    // The sign filter removes accounts from the tree but leaves the total in place, with the
    // amount it has without the filter.
    QTest::newRow("negatives") << transfer << 1 << 1 << 0 << 1 << 0
                               << QStringList{"0|Total|0.00|10", "1|P|-100.00|10",
                                              "2|A|-100.00|26"};
    QTest::newRow("positives") << transfer << 1 << 2 << 0 << 1 << 0
                               << QStringList{"0|Total|0.00|10", "1|B|100.00|26"};
    QTest::newRow("unknown sign filter passes nothing")
        << transfer << 1 << 7 << 0 << 1 << 0 << QStringList{"0|Total|0.00|33"};
    // Amounts are divided by the factor of the display currency: 100 / 2 = 50.
    QTest::newRow("display currency of factor 2 halves")
        << transfer << 1 << 0 << 0 << 2 << 0
        << QStringList{"0|Total|0.00|10", "1|P|-50.00|10", "2|A|-50.00|26", "1|B|50.00|26"};
    // Nothing can be divided by a factor of 0, so the amount texts stay empty while the accounts
    // keep their places. A display currency that does not exist is treated the same way in the
    // next row.
    QTest::newRow("display currency of factor 0 shows no amounts")
        << transfer << 1 << 0 << 0 << 3 << 0
        << QStringList{"0|Total||10", "1|P||10", "2|A||26", "1|B||26"};
    QTest::newRow("missing display currency shows no amounts")
        << QStringList() << 1 << 0 << 0 << 42 << 0 << QStringList{"0|Total||33"};
    // With a filter account the total is what the records mean for that account: the transfer that
    // gave 0 above now gives -100, because A is the giving side.
    QTest::newRow("filter account decides the whole")
        << transfer << 1 << 0 << 0 << 1 << 2
        << QStringList{"0|Total|-100.00|10", "1|P|-100.00|10", "2|A|-100.00|26", "1|B|100.00|26"};
    QTest::newRow("transfer below the filter account adds 0 to the whole")
        << QStringList{"2009-03-05 6 7 100"} << 1 << 0 << 0 << 1 << 2
        << QStringList{"0|Total|0.00|10", "1|P|0.00|10", "2|A|0.00|10", "3|C1|-100.00|26",
                       "3|C2|100.00|26"};
    // The "Total" under a group: a side counts as the filter account when it lies below it.
    QTest::newRow("transfer out of a child counts for the group")
        << QStringList{"2009-03-05 6 3 100"} << 1 << 0 << 0 << 1 << 2
        << QStringList{"0|Total|-100.00|10", "1|P|-100.00|10", "2|A|-100.00|10", "3|C1|-100.00|26",
                       "1|B|100.00|26"};
    QTest::newRow("transfer into a grandchild counts for the group")
        << QStringList{"2009-03-05 3 7 100"} << 1 << 0 << 0 << 1 << 1
        << QStringList{"0|Total|100.00|10", "1|P|100.00|10", "2|A|100.00|10", "3|C2|100.00|26",
                       "1|B|-100.00|26"};
    // C1 gives 50 × 1.5 + 3 = 78 and C2 receives 50 - 3 = 47. A and P add up their children, -78 +
    // 47 = -31, and so carry the commission twice; the total counts it once: -75 + 50 - 3 = -28.
    QTest::newRow("exchange inside the group adds what it adds to the whole")
        << QStringList{"2009-03-05 6 7 50 1.5 3"} << 1 << 0 << 0 << 1 << 2
        << QStringList{"0|Total|-28.00|10", "1|P|-31.00|10", "2|A|-31.00|10", "3|C1|-78.00|26",
                       "3|C2|47.00|26"};
    // Now only the giving side lies below the filter account, so the total is that side's full
    // -78, commission included.
    QTest::newRow("exchange out of a child counts as given by the group")
        << QStringList{"2009-03-05 6 3 50 1.5 3"} << 1 << 0 << 0 << 1 << 2
        << QStringList{"0|Total|-78.00|10", "1|P|-78.00|10", "2|A|-78.00|10", "3|C1|-78.00|26",
                       "1|B|47.00|26"};
    // X loses 50 + 3 and Y gains 50 - 3, which makes -6 for their parent Q, while the whole loses
    // the commission a single time.
    QTest::newRow("commission counts once per account")
        << QStringList{"2009-03-05 9 10 50 1 3"} << 1 << 0 << 0 << 1 << 0
        << QStringList{"0|Total|-3.00|10", "1|Q|-6.00|10", "2|X|-53.00|26", "2|Y|47.00|26"};
    // Below each account its period rows come before its child accounts. A period without
    // transactions gets no row: B has just 2009 and S just 2008.
    QTest::newRow("by year: totals, period rows, then child accounts")
        << kYears << 2 << 0 << 0 << 1 << 0
        << QStringList{"0|Total|700.00|10",  "1|2008|1,000.00|33", "1|2009|-300.00|33",
                       "1|P|600.00|10",      "2|2008|1,000.00|26", "2|2009|-400.00|26",
                       "2|A|600.00|10",      "3|2008|1,000.00|26", "3|2009|-400.00|26",
                       "1|B|100.00|10",      "2|2009|100.00|26",   "1|S|1,000.00|10",
                       "2|2008|1,000.00|28", "1|E|-300.00|10",     "2|2009|-300.00|25"};
    QTest::newRow("by month") << QStringList{"2009-01-15 2 5 300", "2009-02-01 2 5 20"} << 3 << 0
                              << 0 << 1 << 0
                              << QStringList{"0|Total|-320.00|10",   "1|2009-01|-300.00|33",
                                             "1|2009-02|-20.00|33",  "1|P|-320.00|10",
                                             "2|2009-01|-300.00|26", "2|2009-02|-20.00|26",
                                             "2|A|-320.00|10",       "3|2009-01|-300.00|26",
                                             "3|2009-02|-20.00|26",  "1|E|-320.00|10",
                                             "2|2009-01|-300.00|25", "2|2009-02|-20.00|25"};
    // With periods on top there is no row for an account over the whole time; P and A appear below
    // both years with that year's amount, 1,000 and -400.
    QTest::newRow("per-acc by year: periods above accounts")
        << kYears << 2 << 0 << 1 << 1 << 0
        << QStringList{"0|Total|700.00|10", "1|2008|1,000.00|10", "2|P|1,000.00|10",
                       "3|A|1,000.00|26",   "2|S|1,000.00|28",    "1|2009|-300.00|10",
                       "2|P|-400.00|10",    "3|A|-400.00|26",     "2|B|100.00|26",
                       "2|E|-300.00|25"};
    // Accounts 11 and 13 cannot be reached from the top, so their rows are missing although they
    // gave the money. B still shows both amounts, 100 + 5.
    QTest::newRow("looping parents are left out of the tree")
        << QStringList{"2009-03-05 11 3 100", "2009-03-05 13 3 5"} << 1 << 0 << 0 << 1 << 0
        << QStringList{"0|Total|0.00|10", "1|B|105.00|26"};
}

void TestStatistics::tree()
{
    QFETCH(QStringList, records);
    QFETCH(int, group);
    QFETCH(int, oper);
    QFETCH(int, order);
    QFETCH(int, currency);
    QFETCH(int, filterAccount);
    QFETCH(QStringList, tree);
    // Each data row starts on a fresh data file, so the inserted records have the IDs 1 to n that
    // treeOf() shows.
    QCOMPARE(treeOf(records, optionsOf(group, oper, order, currency), filterAccount), tree);
}

// Without periods there is nothing to put above or below the accounts, so both orders must give
// the same tree. The second run uses recomputed() because the records are already stored. The size
// check makes sure that real trees were compared: the total plus P, A, B, S and E.
void TestStatistics::perAccWithGroupTotalIsAccPer()
{
    const QStringList perAcc = treeOf(kYears, optionsOf(1, 0, 1));
    QCOMPARE(perAcc, recomputed({1, 2, 3}, optionsOf(1, 0, 0)));
    QCOMPARE(perAcc.size(), 6);
}

// The tree leaves looping accounts out, so the sums are read from StatsTotals itself. Each account
// may be added to once per side of a record, or the walk up the parents would go round the loop
// without end.
void TestStatistics::loopingParentsCountOnce()
{
    AccountTable accounts;
    accounts.Load();
    CurrencyMap currencies;
    currencies.Load();
    StatsTotals totals(accounts, currencies, 1, 0);
    DailyInputRecord record;
    record.ACCFROM = 11;
    record.ACCTO = 13;
    record.VALUE = 100;
    totals.count(record, 0);
    record.ACCFROM = 14;
    record.ACCTO = 3;
    record.VALUE = 1;
    totals.count(record, 0);

    QStringList amounts;
    for (const StatsEntry &entry : totals.entries())
        amounts << QStringLiteral("%1:%2").arg(entry.account).arg(entry.amount);
    // The first record takes 100 from 11 and its parent 12 and stops on coming back to 11; 13, its
    // own parent, gets 100 once. The second takes 1 from 14, 11 and 12, which makes -101 for the
    // loop. Entry 0 is the whole.
    QCOMPARE(amounts, (QStringList{"0:0", "3:1", "11:-101", "12:-101", "13:100", "14:-1"}));
}

// A chain of 100,000 accounts: the roll-up reaches the top, and the tree nests as deep as the
// chain without any walk over it recursing.
void TestStatistics::deepChainRollsUpWithoutRecursion()
{
    constexpr int kDepth = 100000;
    // One recursive statement creates the chain: account 1000 + n has parent 999 + n, except the
    // first, whose parent is 0. The transaction takes 5 from the deepest account, so the amount
    // has to climb through the whole chain.
    m_file->exec({QStringLiteral("WITH RECURSIVE chain(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                 "FROM chain WHERE n < %1) INSERT INTO ACCOUNTS (ID, PARENT, "
                                 "ACCTYPE, DESCRIPTION, ID_CUR) SELECT 1000 + n, CASE n WHEN 1 "
                                 "THEN 0 ELSE 999 + n END, 2, 'L' || n, 1 FROM chain")
                      .arg(kDepth),
                  insertOf(1, QStringLiteral("2009-01-01 %1 3 5").arg(1000 + kDepth))});
    const QStringList lines = recomputed({1}, optionsOf(1), 0);
    // The total, B and one line per account of the chain.
    QCOMPARE(lines.size(), kDepth + 2);
    QCOMPARE(lines[1], QStringLiteral("1|B|5.00|26"));
    // This L1 is account 1001, the head of the chain, and not account 11 of the same name, which
    // is left out with its loop. B comes first because its ID 3 is lower.
    QCOMPARE(lines[2], QStringLiteral("1|L1|-5.00|10"));
    QCOMPARE(lines.last(), QStringLiteral("%1|L%1|-5.00|26").arg(kDepth));
}

// Records from memory give the tree that reading each shown row by its ID gives, a deleted
// one included.
void TestStatistics::sameAsReadingEachRecord()
{
    // The shown IDs become 1, 2, 3, 2, 77: one record is listed twice and one does not exist, and
    // both ways of getting at the records must treat them alike.
    const QStringList fromMemory = treeOf(kYears, optionsOf(3, 0, 0), 0, {2, 77});
    AccountTable accounts;
    accounts.Load();
    CurrencyMap currencies;
    currencies.Load();
    DailyInputRecord read;
    const std::vector<int> shown{1, 2, 3, 2, 77};
    // The same buffer is filled and returned for each ID, so RecomputeStatistics has to finish
    // with a record before it asks for the next.
    const auto readEach = [&](int id) {
        ReadDailyInput(id, read);
        return &read;
    };
    QCOMPARE(
        linesOf(RecomputeStatistics(shown, 0, optionsOf(3, 0, 0), accounts, currencies, readEach)),
        fromMemory);
}

void TestStatistics::displayCurrencyStartsOnTheBase_data()
{
    QTest::addColumn<QString>("currencies"); // rows (ID, REFERENCE, VALUE); listed by ID
    QTest::addColumn<int>("expected");
    // Currency 7 comes before 9 in the list but is valued in another currency, and 4 is worth 0.9;
    // 9 is the one worth exactly 1.
    QTest::newRow("a stock listed before the base") << "(7, 9, 150), (9, 0, 1), (4, 0, 0.9)" << 9;
    // 1.0000001 does not count as 1, which rules out 5, and 6 comes before 8.
    QTest::newRow("the lowest ID worth exactly 1")
        << "(8, 0, 1), (5, 0, 1.0000001), (6, 0, 1)" << 6;
    // No currency is worth exactly 1, so the first of the list is taken: 3, although it was
    // inserted after 7. An empty list gives 0.
    QTest::newRow("no base: the first listed") << "(7, 0, 2), (3, 0, 0.5)" << 3;
    QTest::newRow("no currencies") << "" << 0;
}

void TestStatistics::displayCurrencyStartsOnTheBase()
{
    QFETCH(QString, currencies);
    QFETCH(int, expected);
    // The currencies from init() have to go first, since currency 1 is worth exactly 1 and would
    // be chosen. With no rows to add the INSERT is skipped, because VALUES with nothing after it
    // is not valid SQL.
    QStringList statements{"DELETE FROM CURRENCIES"};
    if (!currencies.isEmpty())
        statements << "INSERT INTO CURRENCIES (ID, REFERENCE, VALUE) VALUES " + currencies;
    m_file->exec(statements);
    std::vector<int> listed;
    // The IDs are passed on in the order the query returns them, which decides what counts as the
    // first listed.
    for (CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM CURRENCIES"));
         !q.eof(); q.nextRow())
        listed.push_back(q.getIntField("ID"));
    CurrencyMap map;
    map.Load();
    QCOMPARE(DefaultDisplayCurrency(listed, map), expected);
}

void TestStatistics::chart_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("currency");
    // The position at each level of the tree, counted from 0, starting with the top list. An empty
    // path gives the chart of the total.
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QStringList>("chart");

    // By year, accounts first: Total [2008, 2009, P [2008, 2009, A [2008, 2009]], B, S, E].
    QTest::newRow("year: the whole's periods")
        << 2 << 0 << 1 << QList<int>()
        << QStringList{"Periods Total", "2008|1000|1,000.00", "2009|-300|-300.00"};
    // Position 2 below the total is P, after the two year rows, and position 2 below P is A for
    // the same reason.
    QTest::newRow("year: an account's periods")
        << 2 << 0 << 1 << QList<int>{0, 2, 2}
        << QStringList{"Periods A", "2008|1000|1,000.00", "2009|-400|-400.00"};
    // One step further, to A's second year. A period row has nothing below it to draw, so the
    // chart stays on A and marks the bar for 2009.
    QTest::newRow("year: a period row marks its bar among its owner's")
        << 2 << 0 << 1 << QList<int>{0, 2, 2, 1}
        << QStringList{"Periods A", "2008|1000|1,000.00", "2009|-400|-400.00*"};
    // Periods first: Total [2008 [P [A], S], 2009 [P [A], B, E]].
    QTest::newRow("periods first: a period item marks its bar among the whole's")
        << 2 << 1 << 1 << QList<int>{0, 1}
        << QStringList{"Periods Total", "2008|1000|1,000.00", "2009|-300|-300.00*"};
    // The path is the total, 2009, P, A. The bars are collected from both years, and the mark
    // shows which of them holds the selected row.
    QTest::newRow("periods first: an account in every period that holds it")
        << 2 << 1 << 1 << QList<int>{0, 1, 0, 0}
        << QStringList{"Periods A", "2008|1000|1,000.00", "2009|-400|-400.00*"};
    // Position 2 below 2009 is E, after P and B. E does not occur in 2008, so no empty bar is
    // drawn for that year.
    QTest::newRow("periods first: an account in one period only")
        << 2 << 1 << 1 << QList<int>{0, 1, 2} << QStringList{"Periods E", "2009|-300|-300.00*"};
    // Total: Total [P [A], B, S, E].
    QTest::newRow("total: child accounts, the largest of either sign first")
        << 1 << 0 << 1 << QList<int>{0}
        << QStringList{"Accounts Total", "S|1000|1,000.00", "P|600|600.00", "E|-300|-300.00",
                       "B|100|100.00"};
    // A has no accounts below it, so the chart turns to its parent P and marks A's bar there.
    QTest::newRow("total: a leaf marks its bar among its parent's accounts")
        << 1 << 0 << 1 << QList<int>{0, 0, 0} << QStringList{"Accounts P", "A|600|600.00*"};
    // The total has no child at position 7, so the chart falls back to the total, without a mark.
    QTest::newRow("total: a path that leads nowhere is the first item")
        << 1 << 0 << 1 << QList<int>{0, 7, 1}
        << QStringList{"Accounts Total", "S|1000|1,000.00", "P|600|600.00", "E|-300|-300.00",
                       "B|100|100.00"};
    QTest::newRow("a display currency worth nothing shows no bar")
        << 1 << 0 << 3 << QList<int>{0} << QStringList{"Accounts Total"};
}

void TestStatistics::chart()
{
    QFETCH(int, group);
    QFETCH(int, order);
    QFETCH(int, currency);
    QFETCH(QList<int>, path);
    QFETCH(QStringList, chart);
    insert(kYears);
    const std::vector<int> positions(path.begin(), path.end());
    // The nodes are a temporary that ends with this statement, so the chart must hold its own
    // labels and amounts to be read below.
    const StatsChart shown =
        StatsChartOf(nodesOf({1, 2, 3}, optionsOf(group, 0, order, currency)), positions, group);
    QStringList lines{(shown.kind == StatsChart::Periods ? QStringLiteral("Periods ")
                                                         : QStringLiteral("Accounts ")) +
                      shown.title};
    // The raw value is what the bar is drawn from and the amount is its formatted text, so both
    // are compared: 1000 and 1,000.00. A trailing * stands for the marked bar.
    for (const StatsChartBar &bar : shown.bars)
        lines << QStringLiteral("%1|%2|%3%4")
                     .arg(bar.label)
                     .arg(bar.value)
                     .arg(bar.amount, bar.marked ? QStringLiteral("*") : QString());
    QCOMPARE(lines, chart);
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
