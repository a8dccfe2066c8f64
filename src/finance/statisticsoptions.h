#pragma once

#include <QChar>

// The choices of the statistics page, by the item values of its lists.
struct StatisticsOptions
{
    enum Group { Total = 1, ByYear = 2, ByMonth = 3 };
    enum Oper { All = 0, Negatives = 1, Positives = 2 };
    enum Order { AccPer = 0, PerAcc = 1 };

    int group = Total; // any other value: one period for all
    int oper = All;    // any other value: nothing passes
    int order = AccPer;
    int currency = 0; // ID of the display currency
    QChar decimalSeparator = u'.';
    QChar thousandsSeparator = u',';
};
