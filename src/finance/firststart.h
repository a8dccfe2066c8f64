#pragma once

#include <QLocale>

#include "data/currency.h"

// What a data file must hold before daily inputs can be entered, and the two steps that set a
// new file up: a base currency from the user's locale and a starter chart of accounts.

struct SetupState
{
    bool hasCurrencies = false;
    bool hasAccounts = false;

    // The screens guide the user until both tables have rows.
    bool needsGuide() const { return !hasCurrencies || !hasAccounts; }
};

SetupState ReadSetupState();

// The currency people of `locale` keep their money in: its symbol as the prefix (else its ISO
// code, else the generic sign), its name (else the ISO code, else "Base currency"), valued 1 in
// the base currency.
CCurrency BaseCurrencyFor(const QLocale &locale);
// Inserts BaseCurrencyFor(locale) and returns its identifier.
int CreateBaseCurrency(const QLocale &locale);

// The currency the starter chart is kept in: the lowest ID valued directly in the base
// currency, else the lowest ID; 0 while there is none.
int StarterChartCurrency();
// Inserts Cash, Bank\Checking, Bank\Savings, Income\Salary and Expenses with Food, Housing,
// Transport, Health and Leisure, all in `currencyId`, in one transaction: all of them or, when a
// statement fails, none (the error passes on). The accounts one picks by keyboard get Ctrl + 1,
// Ctrl + 2 ... in turn, skipping any shortcut another account has.
void CreateStarterChart(int currencyId);
