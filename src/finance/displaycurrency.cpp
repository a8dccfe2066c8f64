/*
 * Settles on a single starting currency, treating a base ID of 0 as no base currency even if the
 * list holds a 0.
 */
#include "finance/displaycurrency.h"

#include <algorithm>

#include "data/currencymap.h"

int DefaultDisplayCurrency(const std::vector<int> &listed, const CurrencyMap &currencies)
{
    if (listed.empty())
        return 0;
    const int base = currencies.BaseCurrencyId();
    const bool baseListed =
        base != 0 && std::find(listed.begin(), listed.end(), base) != listed.end();
    return baseListed ? base : listed.front();
}
