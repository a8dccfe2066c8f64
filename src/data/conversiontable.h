#pragma once

#include <vector>

struct currencydata
{
    int ID = 0;
    double VALUE = 0.0;
    int REFERENCE = 0;
};

struct accountdata
{
    int ID = 0;
    int ID_CUR = 0;
};

// ID-sorted copies of the currencies and of the accounts' currencies, loaded once by the form
// that owns it, converting amounts into base-currency units. Its walk up the references stops
// at the first currency worth exactly 1.
class ConversionTable
{
  public:
    // Appends every currency and account of the shared connection; its errors pass unchanged.
    void Load();
    // One unit of the account's currency in base-currency units; 0 for an unknown account.
    double AccountFactor(int accountId) const;
    // One unit of the currency in base-currency units: 1 for ID 0, 0 when the chain names a
    // missing currency or comes round to a currency a second time.
    double CurrencyChainFactor(int currencyId) const;

  private:
    std::vector<currencydata> m_currencies;
    std::vector<accountdata> m_accounts;
};
