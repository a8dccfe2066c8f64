#pragma once

#include <vector>

#include "finance/statisticsoptions.h"
#include "finance/statsentry.h"
#include "finance/statsnode.h"

class AccountTable;

// The statistics tree for the totals (in key order, as StatsTotals gives them), with amounts
// divided by `displayFactor`, the value of one unit of the display currency in base units.
// Acc-Per: "Total", its period rows, then the accounts from the top down, each with its period
// rows before its child accounts. Per-Acc under a Group with periods: "Total", one item per
// period, and below each the accounts that have an entry for it. "Total" shows the whole's
// amount over all periods, its period rows included.
std::vector<StatsNode> BuildStatsTree(const std::vector<StatsEntry> &entries,
                                      const AccountTable &accounts,
                                      const StatisticsOptions &options, double displayFactor);
