#pragma once

#include <optional>

#include <QDate>
#include <QString>

// The Data view's filter state. A field left at its default filters nothing.
struct DailyInputFilter
{
    QString searchText;
    QString accountPath;       // full path of the chosen account
    int currency = -1;         // a currency ID when above 0
    int operation = -1;        // an operation type unless -1
    std::optional<QDate> from; // what the "From:" date edit holds; an invalid date filters nothing
    std::optional<QDate> to;
};
