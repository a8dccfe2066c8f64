/*
 * Tells whether a data file has currencies and accounts yet, and fills a new one. The base
 * currency is built from the locale and inserted first; the starter chart is then kept in the
 * currency whose ID the caller passes, which StarterChartCurrency can find. The chart goes in as
 * one transaction, each account using the IDs returned for those before it.
 */
#include "finance/firststart.h"

#include <vector>

#include "data/database.h"
#include "data/shortcutkeys.h"
#include "data/stringtable.h"
#include "finance/account.h"
#include "finance/accountstatements.h"
#include "finance/currencystatements.h"

namespace {

constexpr int kBaseCurrencyText = 387;
constexpr int kCurrencyType = 1;
const QString kGenericCurrencySign = QStringLiteral("\u00a4");

enum AccountType { Cash = 0, Salary = 1, BankAccount = 2, Expense = 4 };

// The starter chart in insertion order; a parent names an account above it in the table, -1
// the top level. Only the accounts that take operations get a shortcut.
struct StarterAccount
{
    const char *description;
    // An index into kStarterChart, not a database ID, so inserting or moving an entry means
    // renumbering the parents that point past it.
    int parent;
    int type;
    bool shortcut;
};

constexpr StarterAccount kStarterChart[] = {
    {"Cash", -1, Cash, true},           {"Bank", -1, BankAccount, false},
    {"Checking", 1, BankAccount, true}, {"Savings", 1, BankAccount, true},
    {"Income", -1, Salary, false},      {"Salary", 4, Salary, true},
    {"Expenses", -1, Expense, false},   {"Food", 6, Expense, true},
    {"Housing", 6, Expense, true},      {"Transport", 6, Expense, true},
    {"Health", 6, Expense, true},       {"Leisure", 6, Expense, true},
};

constexpr int kShift = 1;
constexpr int kCtrl = 2;

// Ctrl + 1 ... Ctrl + 9, Ctrl + 0, then the same with Shift: the keys the chart hands out.
std::vector<Citemkey> shortcutCandidates()
{
    std::vector<Citemkey> keys;
    for (const int modifiers : {kCtrl, kCtrl | kShift}) {
        // Keys are kept as character codes, so '1' becomes 49; 0 comes last in each round of ten.
        for (const char digit : {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'})
            keys.push_back({0, quint16(modifiers), quint16(digit)});
    }
    return keys;
}

bool tableHasRows(const char *table)
{
    return SharedDb()
               .execQuery(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
               .getIntField(0) > 0;
}

int firstIdOf(const QString &condition)
{
    // MIN over no rows is NULL, which COALESCE turns into 0 for "none". The condition is appended
    // as it stands and must bring its own leading blank.
    return SharedDb()
        .execQuery(QStringLiteral("SELECT COALESCE(MIN(ID), 0) FROM CURRENCIES") + condition)
        .getIntField(0);
}

void rollBack()
{
    // An error from ROLLBACK is swallowed so that the caller can rethrow the one that made the
    // insert fail.
    try {
        SharedDb().execDML(QStringLiteral("ROLLBACK"));
    } catch (const CppSQLite3Exception &) {
        // SQLite has rolled back already.
    }
}

} // namespace

SetupState ReadSetupState()
{
    return {tableHasRows("CURRENCIES"), tableHasRows("ACCOUNTS")};
}

CCurrency BaseCurrencyFor(const QLocale &locale)
{
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    const QString name = locale.currencySymbol(QLocale::CurrencyDisplayName);
    CCurrency currency;
    currency.CURTYPE = kCurrencyType;
    currency.PREFIX = !symbol.isEmpty() ? symbol : (!code.isEmpty() ? code : kGenericCurrencySign);
    currency.DESCRIPTION =
        !name.isEmpty() ? name : (!code.isEmpty() ? code : LoadText(kBaseCurrencyText));
    // A REFERENCE of 0 is what StarterChartCurrency looks for first.
    currency.REFERENCE = 0;
    currency.VALUE = 1.0;
    return currency;
}

int CreateBaseCurrency(const QLocale &locale)
{
    CCurrency currency = BaseCurrencyFor(locale);
    return InsertCurrency(currency);
}

int StarterChartCurrency()
{
    const int base = firstIdOf(QStringLiteral(" WHERE REFERENCE = 0"));
    return base != 0 ? base : firstIdOf(QString());
}

void CreateStarterChart(int currencyId)
{
    // Read once, before any insert: the chart's own accounts cannot clash with each other because
    // nextKey moves past each key it hands out.
    const std::vector<Citemkey> taken = LoadShortcutKeys(QStringLiteral("ACCOUNTS"));
    const std::vector<Citemkey> candidates = shortcutCandidates();
    auto nextKey = candidates.begin();
    // With no keys taken, the nine accounts that want one get Ctrl + 1 to Ctrl + 9; if Ctrl + 1 is
    // taken, Cash gets Ctrl + 2 and Checking Ctrl + 3. When all twenty candidates are used up, an
    // empty key is returned and the insert goes on.
    const auto freeKey = [&]() -> Citemkey {
        for (; nextKey != candidates.end(); ++nextKey) {
            if (!FindShortcutKey(taken, nextKey->modifiers, nextKey->key))
                return *nextKey++;
        }
        return {};
    };
    std::vector<int> ids;
    // Takes SQLite's write lock at once. It stands outside the try because a failure here leaves
    // no transaction to roll back.
    SharedDb().execDML(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const StarterAccount &entry : kStarterChart) {
            CAccount account;
            // Checking has parent 1, so it takes the ID that Bank was given. This works only while
            // each parent stands above its children in the table.
            account.PARENT = entry.parent < 0 ? 0 : ids[size_t(entry.parent)];
            account.ACCTYPE = entry.type;
            account.DESCRIPTION = QString::fromLatin1(entry.description);
            account.ID_CUR = currencyId;
            if (entry.shortcut) {
                const Citemkey key = freeKey();
                account.SHORTCUT1 = key.key;
                account.SHORTCUT2 = key.modifiers;
            }
            ids.push_back(InsertAccount(account));
        }
        SharedDb().execDML(QStringLiteral("COMMIT"));
    } catch (const CppSQLite3Exception &) {
        rollBack();
        throw;
    }
}
