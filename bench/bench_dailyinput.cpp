// Times the Data view and the statistics on a generated data file: loading the rows and their
// cells, one filter pass, one statistics recompute over every row. Each figure is the median of
// several runs.
//
//   bench_dailyinput [OPERATIONS] [FILE]   (default 1000000 operations in
//                                           /tmp/ledgora-bench-<OPERATIONS>.db, made when missing)

#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>

#include "benchdatafile.h"
#include "data/currencymap.h"
#include "data/database.h"
#include "finance/accounttable.h"
#include "finance/dailyinputcells.h"
#include "finance/dailyinputrowfilter.h"
#include "finance/dailyinputtable.h"
#include "finance/recomputestatistics.h"
#include "mediantime.h"

namespace {

// Loads one data file into memory and times the work done on it there. Accounts, currencies and
// rows are read first; the cell maker then turns records into texts, the filter passes pick row
// positions with its help, and the statistics look the records up by ID. Each measurement goes
// through medianMs and ends in one report line that carries a check figure from the work itself.
// The database is needed only up to the loading of the rows.
constexpr int kRuns = 5;

double medianMs(const std::function<void()> &work)
{
    return MedianMs(kRuns, work);
}

// The check is a result of the timed work, such as a row count or a number of characters. Two
// builds can be compared fairly only when their checks on the same file agree.
void report(const char *what, double ms, long long check)
{
    std::printf("%-52s %9.1f ms   (check %lld)\n", what, ms, check);
}

// The grid's fill: every row's seven cells.
long long cellCharacters(const DailyInputTable &rows, const DailyInputCells &cells)
{
    long long characters = 0;
    for (const DailyInputRecord &record : rows.records()) {
        for (int column = 0; column < DailyInputCells::ColumnCount; ++column)
            characters += cells.cell(record, column).size();
    }
    return characters;
}

void filterPass(const char *what, const DailyInputFilter &filter, const DailyInputTable &rows,
                const DailyInputCells &cells)
{
    size_t shown = 0;
    // The filter object is built inside the timed part, so whatever it prepares counts as well, as
    // does the list of positions it returns. shown keeps the count of the last run.
    const double ms = medianMs(
        [&] { shown = DailyInputRowFilter(filter, cells).shownPositions(rows.records()).size(); });
    report(what, ms, (long long)shown);
}

void recompute(const char *what, int group, const std::vector<int> &ids,
               const AccountTable &accounts, CurrencyMap &currencies, const DailyInputTable &rows)
{
    StatisticsOptions options;
    options.group = group;
    options.currency = 1;
    size_t items = 0;
    // The statistics get only IDs and fetch each record through the callback, so the lookups in
    // rows are part of the time. The check is the number of entries directly below the first top
    // node of the tree.
    const double ms = medianMs([&] {
        const auto tree = RecomputeStatistics(ids, 0, options, accounts, currencies,
                                              [&rows](int id) { return rows.find(id); });
        items = tree.front().children.size();
    });
    report(what, ms, (long long)items);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int operations = app.arguments().value(1, QStringLiteral("1000000")).toInt();
    const QString path =
        app.arguments().value(2, QStringLiteral("/tmp/ledgora-bench-%1.db").arg(operations));
    if (!QFileInfo::exists(path)) {
        // Timed once and not as a median, since the file is made only when it is missing.
        const auto start = std::chrono::steady_clock::now();
        GenerateBenchDataFile(path, operations);
        report("generate the file (one transaction)",
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count(),
               operations);
    }
    SharedDb().open(path);

    AccountTable accounts;
    CurrencyMap currencies;
    DailyInputTable rows;
    // Loaded before the cells and the account path below are asked for, as both draw on the
    // account table.
    accounts.Load();
    currencies.Load();
    const DailyInputCells cells(accounts, u'.', u',');
    const double loadMs = medianMs([&] { rows.Load(); });
    report("load the rows (one query)", loadMs, (long long)rows.records().size());
    long long characters = 0;
    const double cellsMs = medianMs([&] { characters = cellCharacters(rows, cells); });
    report("make every row's cells", cellsMs, characters);

    // The baseline: a pass that has no condition to test, against which the filters below can be
    // read.
    DailyInputFilter none;
    filterPass("filter pass: no filter", none, rows, cells);
    DailyInputFilter typical;
    // The label names the account in fixed text, so it holds only while ID 5 is Assets\Banks in
    // the generated file.
    typical.accountPath = accounts.path(5);
    typical.from = QDate(2017, 1, 1);
    typical.to = QDate(2022, 12, 31);
    filterPass("filter pass: account Assets\\Banks, 2017 to 2022", typical, rows, cells);
    DailyInputFilter currency;
    currency.currency = 2;
    currency.operation = 1;
    filterPass("filter pass: currency USD, currency exchanges", currency, rows, cells);
    DailyInputFilter search;
    search.searchText = QStringLiteral("market");
    filterPass("filter pass: search \"market\"", search, rows, cells);
    DailyInputFilter amount;
    amount.searchText = QStringLiteral("12.5");
    filterPass("filter pass: search \"12.5\" (amount cells formatted)", amount, rows, cells);

    // Collected outside the timed part. The list holds the ID of every loaded row, so the
    // recompute covers the whole file.
    std::vector<int> ids;
    for (const DailyInputRecord &record : rows.records())
        ids.push_back(record.ID);
    // The same rows are grouped in two ways, so the gap between the two figures is the cost of the
    // grouping by month.
    recompute("recompute statistics, all rows, Group Total", 1, ids, accounts, currencies, rows);
    recompute("recompute statistics, all rows, Group By Month", 3, ids, accounts, currencies, rows);
    return 0;
}
