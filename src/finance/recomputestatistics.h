#pragma once

#include <functional>
#include <span>
#include <vector>

#include "finance/dailyinputrecord.h"
#include "finance/statisticsoptions.h"
#include "finance/statsnode.h"

class AccountTable;
class CurrencyMap;
class StatsTotals;

// Where the statistics find the record of a shown row; nullptr when it has vanished, which
// then counts with the NULL defaults of a read.
using DailyInputLookup = std::function<const DailyInputRecord *(int id)>;

// The statistics tree over the rows the Data view shows (their IDs in grid order) and its
// filter account (0 for none), which decides the whole's amount per record.
std::vector<StatsNode> RecomputeStatistics(std::span<const int> shownIds, int filterAccount,
                                           const StatisticsOptions &options,
                                           const AccountTable &accounts, CurrencyMap &currencies,
                                           const DailyInputLookup &records);

// The two steps of RecomputeStatistics, for a page that keeps its totals and counts a row
// appended to the end of the Data view without counting the others again: the shown records
// counted in grid order, and the tree of the totals in the options' display currency.
void CountShownRecords(StatsTotals &totals, std::span<const int> shownIds, int filterAccount,
                       const DailyInputLookup &records);
// The same for the shown rows' records at hand, in grid order.
void CountShownRecords(StatsTotals &totals, std::span<const DailyInputRecord *const> shown,
                       int filterAccount);
std::vector<StatsNode> StatsTreeOf(const StatsTotals &totals, const AccountTable &accounts,
                                   const StatisticsOptions &options, CurrencyMap &currencies);
