/*
 * Reads amounts as banks print them and works out which character marks the decimals. ParseAmount
 * peels the text from outside in, first symbols, then brackets, then a sign, and what is left must
 * be digits and separators without exception, or there is no value. DetectDecimalSeparator does
 * not parse; it lets the cells vote by the position of their separators, and its answer is meant
 * as the second argument of ParseAmount.
 */
#include "exchange/statementamount.h"

#include <algorithm>

#include <QString>

namespace {

bool IsGroupMark(QChar c, QChar decimalSeparator)
{
    const QChar otherSeparator = decimalSeparator == u',' ? u'.' : u',';
    // U+00A0 and U+202F are the ordinary and the narrow no-break space.
    return c == otherSeparator || c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) ||
           c == u'\'';
}

bool IsAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, which ParseAmount could not turn
    // into a char.
    return c >= u'0' && c <= u'9';
}

// Three digits from `position` on, and no fourth: what follows a thousands mark.
bool StartsGroup(QStringView text, qsizetype position)
{
    // In "1,234" the group after the comma fits; in "1,23" and "1,2345" it does not.
    if (position + 3 > text.size())
        return false;
    for (qsizetype i = position; i < position + 3; ++i) {
        if (!IsAsciiDigit(text[i]))
            return false;
    }
    return position + 3 == text.size() || !IsAsciiDigit(text[position + 3]);
}

bool IsMinus(QChar c)
{
    // U+2212 is the typographic minus sign.
    return c == u'-' || c == QChar(0x2212);
}

// Takes white space and currency symbols off both ends.
QStringView StripSymbols(QStringView text)
{
    const auto isSymbol = [](QChar c) {
        return c.isSpace() || c.category() == QChar::Symbol_Currency;
    };
    while (!text.isEmpty() && isSymbol(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isSymbol(text.back()))
        text.chop(1);
    return text;
}

// Takes one sign off either end; true when it was a minus.
bool TakeSign(QStringView &text)
{
    if (text.isEmpty())
        return false;
    // Symbols are stripped again after the sign, so "-$12" and "$-12" both come down to "12".
    if (IsMinus(text.front()) || text.front() == u'+') {
        const bool minus = IsMinus(text.front());
        text = StripSymbols(text.mid(1));
        return minus;
    }
    // A plus is taken only in front; one at the end stays and makes ParseAmount return no value.
    if (IsMinus(text.back())) {
        text = StripSymbols(text.chopped(1));
        return true;
    }
    return false;
}

} // namespace

std::optional<double> ParseAmount(QStringView text, QChar decimalSeparator)
{
    text = StripSymbols(text);
    bool negative = false;
    if (text.size() >= 2 && text.front() == u'(' && text.back() == u')') {
        negative = true;
        text = StripSymbols(text.mid(1, text.size() - 2));
    }
    // TakeSign stands first because it also shortens the text and must run even when brackets have
    // set the flag. "(-5)" is therefore -5, not 5.
    negative = TakeSign(text) || negative;

    QByteArray number;
    bool decimals = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsAsciiDigit(c)) {
            number += char(c.unicode());
        } else if (c == decimalSeparator && !decimals) {
            decimals = true;
            number += '.';
        } else if (!decimals && IsGroupMark(c, decimalSeparator) && i > 0 &&
                   IsAsciiDigit(text[i - 1]) && StartsGroup(text, i + 1)) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    bool ok = false;
    // Text without digits, such as "()" or an empty cell, fails here.
    const double value = number.toDouble(&ok);
    if (!ok || number == ".")
        return std::nullopt;
    return negative ? -value : value;
}

QChar DetectDecimalSeparator(const QStringList &cells, QChar fallback)
{
    int pointVotes = 0;
    int commaVotes = 0;
    const auto vote = [&](QChar decimal) { ++(decimal == u'.' ? pointVotes : commaVotes); };
    for (const QString &cell : cells) {
        const qsizetype last = std::max(cell.lastIndexOf(u'.'), cell.lastIndexOf(u','));
        if (last < 0)
            continue;
        const QChar kind = cell[last];
        const QChar other = kind == u'.' ? u',' : u'.';
        qsizetype digitsAfter = 0;
        while (last + 1 + digitsAfter < cell.size() && cell[last + 1 + digitsAfter].isDigit())
            ++digitsAfter;
        // "1.234,50" votes for the comma as the last of both kinds, "1.234.567" votes for the
        // comma because the point repeats, and "12,5" votes for the comma by its single digit.
        if (cell.contains(other))
            vote(kind);
        else if (cell.count(kind) > 1)
            vote(other);
        else if (digitsAfter != 3)
            vote(kind);
        // One separator before three digits ("1,234") reads either way and does not vote.
    }
    // Also the case when no cell voted.
    if (pointVotes == commaVotes)
        return fallback;
    return pointVotes > commaVotes ? u'.' : u',';
}
