#pragma once

#include <optional>

#include <QChar>
#include <QString>

class ConversionTable;
class CurrencyMap;

// One side of an exchange as its picker stands: the account chosen, or none while the picker's
// text is empty.
using ExchangeSide = std::optional<int>;

// What the exchange panel shows for the accounts its pickers hold.
struct ExchangeTexts
{
    QString direction;                   // " Desde " FROM " hacia " TO, in upper case
    std::optional<double> suggestedRate; // none: the rate edit keeps its text
    QString valuePrefix;                 // the To currency's prefix and a blank
    QString fromPrefix;                  // the From currency's prefix and a blank
};

// Reads each chosen account's currency from the shared connection; its errors pass unchanged.
// A rate is suggested only when both sides are chosen and the From factor gives a finite one.
ExchangeTexts ExchangeTextsFor(ExchangeSide from, ExchangeSide to,
                               const ConversionTable &conversion, CurrencyMap &currencies);

// The counter-value: the amount the From account gives for `value` at `rate`, in its currency.
QString CounterValueText(const QString &fromPrefix, double rate, double value, QChar decimal,
                         QChar thousands);
