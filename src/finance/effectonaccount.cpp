/*
 * Turns one daily input record into a signed base-currency amount, as seen from one account or
 * from the whole. OPERTYPE picks the rule: transactions and single account operations take a sign
 * times value times factor, exchanges weigh what is received against what is given and the
 * commission. The overload with the table looks the facts up and hands them to the one that only
 * calculates.
 */
#include "finance/effectonaccount.h"

#include <array>

#include "data/currencymap.h"
#include "finance/accounttable.h"

namespace {

enum OperationType { Transaction = 0, SingleAccountOperation = 4 };
enum AccountType { Salary = 1, Expense = 4 };

// Sign of a single account operation by its kind: Initial, Correction Plus, Correction
// Negative, Earnings.
constexpr std::array kKindSigns{1, 1, -1, 1};

// The account types are tested before the account asked for, so spending is -1 and income 1 even
// for the whole; a Salary to Expense record gives -1. Between other accounts the whole gets 0,
// since the money only changes place.
int transactionSign(const DailyInputRecord &record, int account, const AccountFacts &from,
                    const AccountFacts &to)
{
    if (to.ACCTYPE == Expense)
        return -1;
    if (from.ACCTYPE == Salary)
        return 1;
    if (account == 0)
        return 0;
    if (account == record.ACCFROM)
        return -1;
    if (account == record.ACCTO)
        return 1;
    return 0;
}

int kindSign(int kind)
{
    return kind >= 0 && kind < int(kKindSigns.size()) ? kKindSigns[kind] : 0;
}

// With VALUE 100, CUR_EXCHANGE 2, factors 1 (to) and 0.5 (from) and commission 3, received and
// given are both 100: the whole gets -3, ACCFROM -103 and ACCTO 97. The commission is multiplied
// by no factor, so it counts as base-currency units.
double exchangeEffect(const DailyInputRecord &record, int account, const AccountFacts &from,
                      const AccountFacts &to)
{
    const double received = record.VALUE * to.factor;
    const double given = record.VALUE * record.CUR_EXCHANGE * from.factor;
    if (account == 0)
        return received - given - record.CUR_COMISSION;
    if (account == record.ACCFROM)
        return -given - record.CUR_COMISSION;
    if (account == record.ACCTO)
        return received - record.CUR_COMISSION;
    return -record.CUR_COMISSION;
}

double signedAmount(int sign, double value, double factor)
{
    // A zero sign returns early because 0 times an infinite or NaN factor would be NaN.
    return sign == 0 ? 0.0 : sign * value * factor;
}

} // namespace

double EffectOnAccount(const DailyInputRecord &record, int account, const AccountFacts &from,
                       const AccountFacts &to)
{
    switch (record.OPERTYPE) {
    case Transaction:
        return signedAmount(transactionSign(record, account, from, to), record.VALUE, to.factor);
    case 1:
    case 2:
    case 3:
        return exchangeEffect(record, account, from, to);
    case SingleAccountOperation:
        return signedAmount(kindSign(record.ACCTO), record.VALUE, from.factor);
    default:
        return 0.0;
    }
}

double EffectOnAccount(const DailyInputRecord &record, int account, const AccountTable &accounts,
                       CurrencyMap &currencies)
{
    // Leaving before the lookups keeps other operation types from adding empty currencies to the
    // map.
    if (record.OPERTYPE < Transaction || record.OPERTYPE > SingleAccountOperation)
        return 0.0;
    // For a single account operation ACCTO holds a kind, not an account.
    const AccountFacts to = record.OPERTYPE == SingleAccountOperation
                                ? AccountFacts()
                                : FactsOfAccount(record.ACCTO, accounts, currencies);
    return EffectOnAccount(record, account, FactsOfAccount(record.ACCFROM, accounts, currencies),
                           to);
}

AccountFacts FactsOfAccount(int id, const AccountTable &accounts, CurrencyMap &currencies)
{
    const CAccount &account = accounts.account(id);
    return {account.ACCTYPE, currencies.CurrencyFactor(account.ID_CUR)};
}

int TotalAccountFor(const DailyInputRecord &record, int filterAccount, bool fromCounts,
                    bool toCounts)
{
    if (filterAccount == 0 || record.OPERTYPE == SingleAccountOperation)
        return filterAccount;
    if (fromCounts && toCounts)
        return 0;
    if (fromCounts)
        return record.ACCFROM;
    if (toCounts)
        return record.ACCTO;
    // If the filter account is itself on neither side, an exchange then yields minus the
    // commission.
    return filterAccount;
}
