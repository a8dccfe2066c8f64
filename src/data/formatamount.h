#pragma once

#include <QChar>
#include <QString>

// `value` rounded to `decimals` places in fixed-point notation, with the user's decimal and
// thousands separators read at start-up. The sign is decided before rounding, so a tiny
// negative value keeps its "-".
QString FormatAmount(double value, int decimals);
// As above with explicit separators.
QString FormatAmount(double value, int decimals, QChar decimalSeparator, QChar thousandsSeparator);
