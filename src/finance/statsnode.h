#pragma once

#include <QString>

#include "data/nestedtree.h"

// One item of the statistics tree as the page shows it.
struct StatsNode
{
    QString label;
    QString amount;     // empty when the amount cannot be shown in the display currency
    double value = 0.0; // the amount in the display currency; not finite when it cannot be shown
    bool periodRow = false; // the item of a year or month, its label that period
    int account = 0;
    int picture = 0;
    bool expanded = false;
    ChildList<StatsNode> children;
};
