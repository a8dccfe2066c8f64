#pragma once

#include <functional>
#include <span>
#include <vector>

#include "finance/dailyinputrecord.h"
#include "finance/statisticsoptions.h"
#include "finance/statsnode.h"

class AccountTable;
class CurrencyMap;

// Where the statistics find the record of a shown row; nullptr when it has vanished, which
// then counts with the NULL defaults of a read.
using DailyInputLookup = std::function<const DailyInputRecord *(int id)>;

// The statistics tree over the rows the Data view shows (their IDs in grid order) and its
// filter account (0 for none), which decides the whole's amount per record.
std::vector<StatsNode> RecomputeStatistics(std::span<const int> shownIds, int filterAccount,
                                           const StatisticsOptions &options,
                                           const AccountTable &accounts, CurrencyMap &currencies,
                                           const DailyInputLookup &records);
