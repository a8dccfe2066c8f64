/*
 * Writes a number for display: printf does the rounding, then the digits are copied out and the
 * user's separators are put between them. The short overload takes the separators from App(), so
 * those must be loaded before it is called.
 */
#include "data/formatamount.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/appvalues.h"

namespace {

// printf's "%.Nf" (exact ties round to even, unlike QByteArray::number). Under a foreign
// LC_NUMERIC the point may be another character, so callers take only the digits from it.
std::string FixedPoint(double value, int decimals)
{
    // The first call only measures; the second writes the text, its terminator landing on the
    // string's own.
    const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return text;
}

} // namespace

QString FormatAmount(double value, int decimals)
{
    return FormatAmount(value, decimals, App().decimalSeparator, App().thousandsSeparator);
}

QString FormatAmount(double value, int decimals, QChar decimalSeparator, QChar thousandsSeparator)
{
    // printf treats a negative precision as if none were given and would write six places.
    decimals = std::max(decimals, 0);
    const bool negative = value < 0;
    // Without the sign the text starts with a digit, which the grouping below counts on. For
    // -0.001 and 2 places the result is "-0.00".
    const std::string fixed = FixedPoint(std::fabs(value), decimals);
    QString text;
    if (negative)
        text += u'-';
    // Infinity and NaN are written as words, with no digits to group.
    if (!std::isfinite(value))
        return text + QString::fromLatin1(fixed);

    // The first non-digit is the decimal point in whatever form the locale gives it; with 0
    // decimals there is none and the whole text is integer digits.
    const size_t integerDigits = fixed.find_first_not_of("0123456789");
    const size_t digits = integerDigits == std::string::npos ? fixed.size() : integerDigits;
    for (size_t i = 0; i < digits; ++i) {
        // For 1234567 the remaining count is 6 at i = 1 and 3 at i = 4, giving 1,234,567.
        if (i > 0 && (digits - i) % 3 == 0)
            text += thousandsSeparator;
        text += QLatin1Char(fixed[i]);
    }
    if (decimals > 0) {
        text += decimalSeparator;
        // The decimals are counted from the end, so a point of more than one byte is skipped
        // whole.
        text += QString::fromLatin1(fixed.substr(fixed.size() - static_cast<size_t>(decimals)));
    }
    return text;
}
