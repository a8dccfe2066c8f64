#include "data/sortvalue.h"

#include <cmath>

namespace {

constexpr int kDateDigits = 14; // YYYYMMDDHHMMSS

} // namespace

std::optional<double> NumberSortValue(const QString &text, QChar decimalSeparator)
{
    // Read by hand: a sort reads every row's cell, and a conversion through a number text
    // would cost more than the sort itself.
    double digits = 0;
    int decimals = -1; // digits after the separator; -1 before it
    bool negative = false;
    bool any = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            digits = digits * 10 + c.digitValue();
            any = true;
            if (decimals >= 0)
                ++decimals;
        } else if (c == decimalSeparator) {
            decimals = 0;
        } else if (c == u'-' || c == QChar(0x2212)) {
            negative = true;
        }
    }
    if (!any)
        return std::nullopt;
    const double value = decimals > 0 ? digits / std::pow(10.0, decimals) : digits;
    return negative ? -value : value;
}

std::optional<double> DateSortValue(const QString &text)
{
    double value = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (digits == kDateDigits)
            break;
        if (c.isDigit()) {
            value = value * 10 + c.digitValue();
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    for (; digits < kDateDigits; ++digits)
        value *= 10;
    return value;
}
