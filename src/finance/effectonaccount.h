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

// The account for which the "Total" line takes a record's effect under the Data view's filter
// account (0 for none). A side of the record counts as the filter account when its account is
// that account or lies below it by path; when both sides count, the record moved nothing in or
// out of the filter account and the effect for the whole is taken.
int TotalAccountFor(const DailyInputRecord &record, int filterAccount, bool fromCounts,
                    bool toCounts);
