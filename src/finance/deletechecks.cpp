/*
 * Counts what still refers to an account or a currency before it is deleted, and words the answer
 * for the user. The result pairs a flag with a text: true comes with a refusal, false with a
 * question to confirm, and an empty result means that nothing refers to it. Nothing is deleted
 * here.
 */
#include "finance/deletechecks.h"

#include "data/lookuplist.h"
#include "finance/accountstatements.h"
#include "finance/currencystatements.h"

namespace {

// ACCTO of a single account operation holds its kind, not an account.
constexpr int kSingleAccountOperation = 4;

QString accountPath(int id)
{
    const QString path = FindLookupText(LoadAccountPaths(), id);
    // An account with no path in the list is named by the description in its own row instead.
    if (!path.isEmpty())
        return path;
    CAccount account;
    account.ID = id;
    ReadAccount(account);
    return account.DESCRIPTION;
}

} // namespace

DeleteCheck AccountDeleteCheck(int id)
{
    const QString self = QString::number(id);
    // An account recorded as its own parent is not its own sub-account, hence the test on ID.
    if (CountRows(QStringLiteral("ACCOUNTS"), QStringLiteral("PARENT = %1 AND ID <> %1").arg(self)))
        return {true, QStringLiteral("The account has sub-accounts: move or delete them first")};
    // For account 3, a type 4 operation with ACCTO 3 is of kind 3 and does not count. IFNULL makes
    // a NULL type count as 0; comparing NULL directly would drop the row. An operation with the
    // account on both sides counts once.
    const qint64 operations =
        CountRows(QStringLiteral("DAILYINPUT"),
                  QStringLiteral("ACCFROM = %1 OR (ACCTO = %1 AND IFNULL(OPERTYPE, 0) <> %2)")
                      .arg(self)
                      .arg(kSingleAccountOperation));
    if (operations == 0)
        return {};
    // One arg call fills all three places together, so a "%2" inside an account's name is not
    // taken for a placeholder.
    return {false, QStringLiteral("%1 is used by %2; %3 will show no account and count as 0. "
                                  "Delete it anyway?")
                       .arg(accountPath(id),
                            CountedNoun(operations, QStringLiteral("operation"),
                                        QStringLiteral("operations")),
                            PronounFor(operations))};
}

DeleteCheck CurrencyDeleteCheck(int id)
{
    const QString self = QString::number(id);
    const qint64 accounts =
        CountRows(QStringLiteral("ACCOUNTS"), QStringLiteral("ID_CUR = ") + self);
    // A currency that refers to itself is left out, as its reference disappears along with it.
    const qint64 currencies = CountRows(QStringLiteral("CURRENCIES"),
                                        QStringLiteral("REFERENCE = %1 AND ID <> %1").arg(self));
    // Holds one phrase per kind of use, so two accounts and one currency give two phrases to join.
    QStringList uses;
    if (accounts > 0)
        uses << QStringLiteral("the currency of ") +
                    CountedNoun(accounts, QStringLiteral("account"), QStringLiteral("accounts"));
    if (currencies > 0)
        uses << QStringLiteral("the reference of ") + CountedNoun(currencies,
                                                                  QStringLiteral("currency"),
                                                                  QStringLiteral("currencies"));
    if (uses.isEmpty())
        return {};
    return {false, QStringLiteral("%1 is %2; their amounts will count as 0. Delete it anyway?")
                       .arg(ReadCurrency(id).DESCRIPTION, JoinedWithAnd(uses))};
}
