#include "finance/recomputestatistics.h"

#include "data/currencymap.h"
#include "finance/statstotals.h"
#include "finance/statstree.h"

std::vector<StatsNode> RecomputeStatistics(std::span<const int> shownIds, int filterAccount,
                                           const StatisticsOptions &options,
                                           const AccountTable &accounts, CurrencyMap &currencies,
                                           const DailyInputLookup &records)
{
    StatsTotals totals(accounts, currencies, options.group, options.oper);
    const DailyInputRecord vanished;
    for (int id : shownIds) {
        const DailyInputRecord *record = records(id);
        totals.count(record ? *record : vanished, filterAccount);
    }
    return BuildStatsTree(totals.entries(), accounts, options,
                          currencies.CurrencyFactor(options.currency));
}
