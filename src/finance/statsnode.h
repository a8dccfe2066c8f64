#pragma once

#include <vector>

#include <QString>

// One item of the statistics tree as the page shows it.
struct StatsNode
{
    QString label;
    QString amount; // empty when the amount cannot be shown in the display currency
    int account = 0;
    int picture = 0;
    bool expanded = false;
    std::vector<StatsNode> children;
};
