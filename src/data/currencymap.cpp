#include "data/currencymap.h"

#include <algorithm>

#include "data/database.h"

void CurrencyMap::Load()
{
    for (CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM CURRENCIES"));
         !q.eof(); q.nextRow()) {
        CCurrency currency = ReadCurrencyRow(q);
        if (RowInRange(q, QStringLiteral("CURRENCIES")))
            m_currencies[currency.ID] = std::move(currency);
    }
}

double CurrencyMap::CurrencyFactor(int currencyId)
{
    if (currencyId <= 0)
        return 0.0;
    double factor = 1.0;
    int current = currencyId;
    // Each stored currency can be met once; a longer walk has come round a loop. A missing
    // currency ends the walk at the first step that meets it, so it needs no step of its own.
    for (size_t step = 0, stored = m_currencies.size(); step <= stored; ++step) {
        const CCurrency &currency = m_currencies[current];
        factor *= currency.VALUE;
        if (currency.ID == 0 || currency.REFERENCE == 0)
            return factor;
        current = currency.REFERENCE;
    }
    return 0.0;
}

QString CurrencyMap::CurrencyPrefix(int currencyId)
{
    if (m_currencies.empty())
        return QString();
    if (currencyId != 0)
        return m_currencies[currencyId].PREFIX;
    const auto base = baseCurrency();
    return base != m_currencies.end() ? base->second.PREFIX : QString();
}

int CurrencyMap::BaseCurrencyId() const
{
    const auto base = baseCurrency();
    return base != m_currencies.end() ? base->first : 0;
}

std::map<int, CCurrency>::const_iterator CurrencyMap::baseCurrency() const
{
    return std::find_if(m_currencies.begin(), m_currencies.end(),
                        [](const auto &entry) { return entry.second.VALUE == 1.0; });
}
