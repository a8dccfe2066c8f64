/*
 * Checks an amount as typed, character by character, and converts an accepted one to a number,
 * both with the user's separators.
 */
#include "data/amounttext.h"

bool IsAmountText(const QString &number, const AmountTextRules &rules)
{
    qsizetype i = 0;
    if (i < number.size() && number[i] == u'-') {
        if (!rules.negativeAllowed)
            return false;
        ++i;
    }
    int decimals = -1; // -1 until the decimal separator
    for (; i < number.size(); ++i) {
        const QChar c = number[i];
        if (c.isDigit() && c.unicode() < 128) {
            // Counts the digits after the separator: with 2 decimals allowed, "1.234" fails at the
            // 4.
            if (decimals >= 0 && ++decimals > rules.decimals)
                return false;
        } else if (c == rules.decimalSeparator && decimals < 0 && rules.decimals > 0) {
            decimals = 0;
        } else if (c != rules.thousandsSeparator || decimals >= 0) {
            // Thousands separators may stand anywhere before the decimal separator, so "1,2"
            // passes; after it they are refused.
            return false;
        }
    }
    return true;
}

double AmountTextValue(const QString &number, const AmountTextRules &rules)
{
    QString plain = number;
    // The thousands separators must go first: with "." for thousands and "," for decimals,
    // "1.234,5" becomes "1234,5" and then "1234.5". In the other order the new point would be
    // removed as well, giving 12345.
    plain.remove(rules.thousandsSeparator);
    plain.replace(rules.decimalSeparator, u'.');
    return plain.toDouble();
}
