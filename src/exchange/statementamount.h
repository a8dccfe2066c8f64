#pragma once

#include <optional>

#include <QChar>
#include <QStringList>

// An amount as banks write it: `decimalSeparator` ('.' or ',') before the decimals, the other
// one, spaces or apostrophes between groups of digits, a sign in front or behind ("-12.50",
// "12.50-") or brackets for a negative value ("(12.50)"), a currency symbol on either side.
// No value for any other text, including the empty one.
std::optional<double> ParseAmount(QStringView text, QChar decimalSeparator);
// The decimal separator ('.' or ',') that the cells show: a separator followed by one, two or
// more than three digits, or the last of both kinds in one cell, is a decimal one; a kind that
// occurs twice in a cell groups digits. `fallback` when the cells do not tell.
QChar DetectDecimalSeparator(const QStringList &cells, QChar fallback);
