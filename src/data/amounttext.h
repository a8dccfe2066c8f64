#pragma once

#include <QChar>
#include <QString>

// The text of an amount as the user types it into an amount field (after its prefix), with the
// user's separators.
struct AmountTextRules
{
    int decimals = 2;
    bool negativeAllowed = true;
    QChar decimalSeparator = u'.';
    QChar thousandsSeparator = u',';
};

// True for an optional minus (when allowed), then ASCII digits with or without the thousands
// separator, then at most `decimals` digits after one decimal separator. The empty text and a
// lone minus pass: they are a start.
bool IsAmountText(const QString &number, const AmountTextRules &rules);
// The value of a text that IsAmountText accepts; 0 for the empty text and a lone minus.
double AmountTextValue(const QString &number, const AmountTextRules &rules);
