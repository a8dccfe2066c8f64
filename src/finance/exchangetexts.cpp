/*
 * Prepares the texts of an exchange between two optional accounts. Each side is first reduced to
 * its currency's description and prefix; the direction, prefixes and suggested rate are then put
 * together from both.
 */
#include "finance/exchangetexts.h"

#include <cmath>

#include "data/codedvalues.h"
#include "data/conversiontable.h"
#include "data/currencymap.h"
#include "data/formatamount.h"
#include "finance/accountstatements.h"

namespace {

struct SideFacts
{
    QString description;
    // An unchosen side keeps this lone blank, matching the blank that follows a real prefix.
    QString prefix = QStringLiteral(" ");
};

SideFacts factsOf(ExchangeSide side, CurrencyMap &currencies)
{
    if (!side)
        return {};
    const int currency = AccountCurrencyId(*side);
    return {CurrencyDescription(currency).toUpper(), currencies.CurrencyPrefix(currency) + u' '};
}

} // namespace

ExchangeTexts ExchangeTextsFor(ExchangeSide from, ExchangeSide to,
                               const ConversionTable &conversion, CurrencyMap &currencies)
{
    const SideFacts given = factsOf(from, currencies);
    const SideFacts received = factsOf(to, currencies);
    ExchangeTexts texts;
    texts.direction = QStringLiteral(" Desde ") + given.description + QStringLiteral(" hacia ") +
                      received.description;
    if (from && to) {
        // A From account worth 0 (its currency missing) has no rate to suggest.
        const double rate = conversion.AccountFactor(*to) / conversion.AccountFactor(*from);
        // With factors 1 (to) and 0.5 (from) the rate is 2: 100 received cost 200 given. Division
        // by a zero factor gives infinity or NaN, and both fail this test.
        if (std::isfinite(rate))
            texts.suggestedRate = rate;
    }
    texts.valuePrefix = received.prefix;
    texts.fromPrefix = given.prefix;
    return texts;
}

QString CounterValueText(const QString &fromPrefix, double rate, double value, QChar decimal,
                         QChar thousands)
{
    return fromPrefix + FormatAmount(rate * value, 2, decimal, thousands);
}
