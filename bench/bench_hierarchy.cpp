// Deep hierarchies: a chain of accounts one below the other (20,000 and 100,000 levels, or the
// depth given), with an operation on the deepest one. Times the account table with its paths,
// the statistics, a Data view filter on the deepest path, the tree nodes and the accounts tree
// widget, a descendant test and a branch delete; each the median of three runs. Ends with the
// process's peak memory. Run by hand:
//
//   bench_hierarchy [LEVELS]      (files /tmp/ledgora-chain-<LEVELS>.db, made when missing)
//
// The whole command on the same file: farm-bench 'ledgora-cli stats --db FILE'.

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTreeWidget>

#include <sys/resource.h>

#include "app/stacklimit.h"
#include "data/currencymap.h"
#include "data/database.h"
#include "data/deletebranch.h"
#include "data/descendant.h"
#include "data/schema.h"
#include "data/tabletree.h"
#include "data/transaction.h"
#include "finance/accounttable.h"
#include "finance/accounttreesource.h"
#include "finance/dailyinputcells.h"
#include "finance/dailyinputrowfilter.h"
#include "finance/dailyinputtable.h"
#include "finance/recomputestatistics.h"
#include "mediantime.h"
#include "shell/treeload.h"

namespace {

constexpr int kRuns = 3;

double medianMs(const std::function<void()> &work)
{
    return MedianMs(kRuns, work);
}

void report(int levels, const char *what, double ms)
{
    std::printf("%7d levels  %-44s %9.1f ms\n", levels, what, ms);
}

QString chainFile(int levels)
{
    const QString path = QStringLiteral("/tmp/ledgora-chain-%1.db").arg(levels);
    if (QFile::exists(path))
        return path;
    CppSQLite3DB db;
    db.open(path);
    EnsureSchema(db);
    WriteTransaction transaction(db);
    db.execDML(QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, DESCRIPTION, REFERENCE, "
                              "VALUE) VALUES (1, 0, 'Euro', 0, 1)"));
    db.execDML(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < %1) INSERT INTO ACCOUNTS (PARENT, ID, ACCTYPE, "
                              "DESCRIPTION, SHORTCUT1, SHORTCUT2, ID_CUR, OBSERVATIONS) SELECT "
                              "i - 1, i, 2, 'Acc' || i, 0, 0, 1, '' FROM n")
                   .arg(levels));
    db.execDML(QStringLiteral("INSERT INTO DAILYINPUT (ID, DATE, OPERID, ACCFROM, ACCTO, OPERTYPE, "
                              "VALUE, CUR_EXCHANGE, CUR_COMISSION, OBSERVATIONS) VALUES "
                              "(1, '2020-01-01 10:00', 0, %1, 1, 0, 10, 0, 0, ''), "
                              "(2, '2020-01-02 10:00', 0, %1, 0, 4, 10, 0, 0, '')")
                   .arg(levels));
    transaction.commit();
    return path;
}

void benchChain(int levels)
{
    SharedDb().open(chainFile(levels));
    AccountTable accounts;
    report(levels, "account table with its paths", medianMs([&] {
               accounts = AccountTable();
               accounts.Load();
           }));
    CurrencyMap currencies;
    currencies.Load();
    DailyInputTable rows;
    rows.Load();
    StatisticsOptions options;
    options.currency = 1;
    report(levels, "statistics over every operation", medianMs([&] {
               RecomputeStatistics(std::vector<int>{1, 2}, 0, options, accounts, currencies,
                                   [&](int id) { return rows.find(id); });
           }));
    const DailyInputCells cells(accounts, u'.', u',');
    DailyInputFilter filter;
    filter.accountPath = accounts.path(levels);
    filter.searchText = QStringLiteral("acc7");
    report(levels, "filter on the deepest path, with a search",
           medianMs([&] { DailyInputRowFilter(filter, cells).shownPositions(rows.records()); }));
    report(levels, "tree nodes", medianMs([] { LoadTableTreeNodes(AccountTreeSource()); }));
    {
        QTreeWidget tree;
        tree.resize(400, 600);
        tree.show();
        report(levels, "accounts tree widget: fill and lay out", medianMs([&] {
                   LoadTableTree(AccountTreeSource(), &tree);
                   tree.doItemsLayout();
               }));
    }
    report(levels, "descendant test from the deepest",
           medianMs([&] { IsDescendant(QStringLiteral("ACCOUNTS"), levels, 1); }));
    // Rolled back each time, so every run deletes the whole branch again.
    report(levels, "branch delete below the top", medianMs([] {
               WriteTransaction transaction;
               DeleteBranch(QStringLiteral("ACCOUNTS"), 1);
           }));
    SharedDb().close();
}

} // namespace

int main(int argc, char *argv[])
{
    RaiseStackLimit();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const std::vector<int> depths =
        argc > 1 ? std::vector<int>{std::max(1, atoi(argv[1]))} : std::vector<int>{20000, 100000};
    for (int levels : depths)
        benchChain(levels);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
