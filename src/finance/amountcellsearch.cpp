#include "finance/amountcellsearch.h"

#include <charconv>
#include <cmath>

#include <QStringView>

#include "data/formatamount.h"
#include "finance/dailyinputcells.h"

namespace {

constexpr int kDecimals = 2;

// Writes |value| as printf("%.2f") does; returns the end. Amounts below 1e12 whose cents lie
// clearly off a rounding tie are rounded in integer arithmetic: the product's error (under
// 0.008 cent there) cannot cross a tie that is 0.01 cent away.
char *writeFixed(char *first, char *last, double value)
{
    const double magnitude = std::fabs(value);
    const double cents = magnitude * 100.0;
    if (magnitude < 1e12 && std::fabs(cents - std::floor(cents) - 0.5) > 0.01) {
        const long long whole = std::llround(cents);
        char *end = std::to_chars(first, last, whole / 100).ptr;
        *end++ = '.';
        *end++ = char('0' + whole % 100 / 10);
        *end++ = char('0' + whole % 10);
        return end;
    }
    return std::to_chars(first, last, magnitude, std::chars_format::fixed, kDecimals).ptr;
}

bool upperCaseKeeps(QChar c)
{
    return QString(c).toUpper() == QString(c);
}

} // namespace

AmountCellSearch::AmountCellSearch(const QString &upperSearch, QChar decimalSeparator,
                                   QChar thousandsSeparator)
    : m_search(upperSearch), m_decimal(decimalSeparator), m_thousands(thousandsSeparator),
      m_fastPath(upperCaseKeeps(decimalSeparator) && upperCaseKeeps(thousandsSeparator))
{
    const QString cellCharacters =
        (QStringLiteral("0123456789- INFA") + decimalSeparator + thousandsSeparator).toUpper();
    m_possible = true;
    for (QChar c : m_search)
        m_possible = m_possible && cellCharacters.contains(c);
}

bool AmountCellSearch::matches(double value) const
{
    if (!m_possible)
        return false;
    if (!m_fastPath || !std::isfinite(value))
        return matchesFormatted(value);

    // The digits as printf("%.2f") writes them, then FormatAmount's sign and grouping.
    char digits[400];
    const int length = int(writeFixed(digits, digits + sizeof digits, value) - digits);
    const int integerDigits = length - kDecimals - 1;
    char16_t cell[540];
    int size = 0;
    if (value < 0)
        cell[size++] = u'-';
    for (int i = 0; i < integerDigits; ++i) {
        if (i > 0 && (integerDigits - i) % 3 == 0)
            cell[size++] = m_thousands.unicode();
        cell[size++] = char16_t(digits[i]);
    }
    cell[size++] = m_decimal.unicode();
    for (int i = integerDigits + 1; i < length; ++i)
        cell[size++] = char16_t(digits[i]);

    const int padding = std::max(0, DailyInputCells::kValueWidth - size);
    const qsizetype searchSize = m_search.size();
    // The padding is blanks: a match may start inside it.
    for (int start = -padding; start + searchSize <= size; ++start) {
        qsizetype j = 0;
        for (; j < searchSize; ++j) {
            const qsizetype at = start + j;
            const char16_t c = at < 0 ? u' ' : cell[at];
            if (c != m_search.at(j).unicode())
                break;
        }
        if (j == searchSize)
            return true;
    }
    return false;
}

bool AmountCellSearch::matchesFormatted(double value) const
{
    return FormatAmount(value, kDecimals, m_decimal, m_thousands)
        .rightJustified(DailyInputCells::kValueWidth, u' ')
        .toUpper()
        .contains(m_search);
}
