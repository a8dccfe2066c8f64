#pragma once

#include <vector>

#include <QString>

#include "exchange/csvfile.h"

// One item of a tree as it is shown: its level (1 for the top), its text and its value.
struct TreeCsvItem
{
    int depth = 1;
    QString label;
    QString value;
};

// The tree as CSV records, the items in the order given (each before its children): a header
// "depth", "<labelHeader> 1" ... "<labelHeader> N" (N the deepest level), "<valueHeader>";
// then per item its depth, its label in the column of its level and its value in the last.
// Each record is made when it is written: a deep chain's records, made at once, would need the
// square of its depth.
CsvRecords TreeCsvRecords(std::vector<TreeCsvItem> items, const QString &labelHeader,
                          const QString &valueHeader);
