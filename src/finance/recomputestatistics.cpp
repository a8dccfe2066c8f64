/*
 * Counts the shown records into totals and turns those totals into the statistics tree.
 * RecomputeStatistics runs both steps on fresh totals, while a caller that keeps its totals can
 * run them separately.
 */
#include "finance/recomputestatistics.h"

#include "data/currencymap.h"
#include "finance/statstotals.h"
#include "finance/statstree.h"

std::vector<StatsNode> RecomputeStatistics(std::span<const int> shownIds, int filterAccount,
                                           const StatisticsOptions &options,
                                           const AccountTable &accounts, CurrencyMap &currencies,
                                           const DailyInputLookup &records)
{
    // Group and sign filter are fixed here, so changing either needs new totals and a recount;
    // order and currency matter only when the tree is built.
    StatsTotals totals(accounts, currencies, options.group, options.oper);
    CountShownRecords(totals, shownIds, filterAccount, records);
    return StatsTreeOf(totals, accounts, options, currencies);
}

void CountShownRecords(StatsTotals &totals, std::span<const int> shownIds, int filterAccount,
                       const DailyInputLookup &records)
{
    const DailyInputRecord vanished;
    for (int id : shownIds) {
        const DailyInputRecord *record = records(id);
        totals.count(record ? *record : vanished, filterAccount);
    }
}

void CountShownRecords(StatsTotals &totals, std::span<const DailyInputRecord *const> shown,
                       int filterAccount)
{
    // Unlike the lookup overload, this one follows each pointer unchecked, so none may be null.
    for (const DailyInputRecord *record : shown)
        totals.count(*record, filterAccount);
}

std::vector<StatsNode> StatsTreeOf(const StatsTotals &totals, const AccountTable &accounts,
                                   const StatisticsOptions &options, CurrencyMap &currencies)
{
    // The factor is read at each call, so the same totals can be shown in another currency without
    // counting again.
    return BuildStatsTree(totals.entries(), accounts, options,
                          currencies.CurrencyFactor(options.currency));
}
