#pragma once

#include <map>

#include <QString>

#include "data/currency.h"

// The currencies by ID, loaded once by the form that owns it. Looking up a missing ID stores an
// empty record under it, which later walks then meet. Unlike ConversionTable, its walk follows
// the references to the end, whatever the values on the way.
class CurrencyMap
{
  public:
    // Adds every currency of the shared connection; a later row with the same ID replaces an
    // earlier one. Errors of the connection pass unchanged.
    void Load();
    // One unit of the currency in base-currency units; 0 for an ID of 0 or below, when the
    // chain names a missing currency, or when it comes round to a currency a second time.
    double CurrencyFactor(int currencyId);
    // The currency's prefix; for 0 the prefix of the base currency.
    QString CurrencyPrefix(int currencyId);
    // The base currency: the lowest-ID currency worth exactly 1; 0 when none is.
    int BaseCurrencyId() const;

  private:
    std::map<int, CCurrency>::const_iterator baseCurrency() const;

    std::map<int, CCurrency> m_currencies;
};
