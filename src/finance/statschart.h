#pragma once

#include <span>
#include <vector>

#include <QString>

#include "finance/statsnode.h"

// One bar of the chart beside the statistics tree.
struct StatsChartBar
{
    QString label;
    double value = 0.0;  // in the display currency
    QString amount;      // as the tree shows it
    bool marked = false; // the item selected, when the chart is of its parent
};

// What the chart of a statistics item shows: bars of its periods or of its child accounts.
struct StatsChart
{
    enum Kind { Periods, Accounts };

    Kind kind = Accounts;
    QString title; // the label of the item whose periods or accounts the bars are
    std::vector<StatsChartBar> bars;
};

// The chart of the item of `tree` at `path` (the positions of the item and its parents among
// their siblings, the top level first); an empty path or one that leads nowhere means the
// first top item. Under a `group` with periods: the item's period rows in their order; for an
// account shown under a period (periods before accounts), its amount in every period that
// holds it. Under any other group: the item's child accounts, the largest amount (either
// sign) first. A period row, or an account without child accounts, shows its parent's bars
// with its own bar marked. Amounts that cannot be shown in the display currency have no bar.
StatsChart StatsChartOf(const std::vector<StatsNode> &tree, std::span<const int> path, int group);
