#pragma once

#include <optional>

#include <QChar>
#include <QString>

// The values a list sorts its number and date columns by, read back from the texts it shows.

// The number a cell shows with `decimalSeparator`, whatever prefix, grouping or suffix stands
// around it ("$ -1,234.50", "50 %"); no value for a cell without digits.
std::optional<double> NumberSortValue(const QString &text, QChar decimalSeparator);
// A date or date-time text ("YYYY-MM-DD HH:MM", "YYYY-MM-DD") as the number of its first 14
// digits, so that both forms order by time; no value for a cell without digits.
std::optional<double> DateSortValue(const QString &text);
