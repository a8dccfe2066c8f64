#pragma once

#include <QString>

// One total of the statistics: an account (0 for the whole) over one period (empty for all
// periods), in base-currency units.
struct StatsEntry
{
    int account = 0;
    QString period;
    double amount = 0.0;
};
