#pragma once

#include "finance/dailyinputrecord.h"

class AccountTable;
class CurrencyMap;

// What the effect rule reads of one account: its type and the value of one unit of its
// currency in base-currency units (0 for a missing account or currency).
struct AccountFacts
{
    int ACCTYPE = -1;
    double factor = 0.0;
};

// The record's signed amount in base-currency units for `account` (0 for the whole), given
// the facts of its ACCFROM and ACCTO accounts.
double EffectOnAccount(const DailyInputRecord &record, int account, const AccountFacts &from,
                       const AccountFacts &to);
// As above, looking the two accounts up; the map stores an empty record for a missing
// currency it is asked for.
double EffectOnAccount(const DailyInputRecord &record, int account, const AccountTable &accounts,
                       CurrencyMap &currencies);
// The facts of one account of the table.
AccountFacts FactsOfAccount(int id, const AccountTable &accounts, CurrencyMap &currencies);
