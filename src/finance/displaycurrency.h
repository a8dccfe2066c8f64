#pragma once

#include <vector>

class CurrencyMap;

// The currency the statistics start in, of the currencies in the order their list shows them:
// the base currency when the list holds it, else the first listed, else 0 (none listed).
int DefaultDisplayCurrency(const std::vector<int> &listed, const CurrencyMap &currencies);
