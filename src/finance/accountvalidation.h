#pragma once

#include <optional>

#include <QString>

#include "data/parentrule.h"
#include "data/shortcutrule.h"

// What the account editor holds when "&OK" is pressed.
struct AccountEditorInput
{
    ParentChoice parent;
    QString typeText;
    int type = 0;
    QString description;
    ShortcutChoice shortcut;
    QString currencyText;
    QString observations;
};

// The controls of the account editor that a fault sends the focus to.
enum class AccountField { Parent, Type, Description, Shortcut, Currency, Observations };

struct AccountFault
{
    QString message;
    AccountField field;
};

// The account type that keeps a formula in its observations and has no currency.
constexpr int kCalculatedAccount = 5;

// The type rule: every type but Calculated is held in a currency.
inline bool AccountTypeHasCurrency(int type)
{
    return type != kCalculatedAccount;
}

// The first fault of the editor's fields, in the order the editor checks them, or none.
// Reads ACCOUNTS for the parent and shortcut checks; errors pass unchanged.
std::optional<AccountFault> FirstAccountFault(const AccountEditorInput &input);

// The account editor's currency choice as its parent, "&Root" box or type changed. Currency
// identifiers; -1 for none.
struct CurrencyProposal
{
    int parentId = 0; // 0 without a parent (none picked, or "&Root")
    int type = 0;
    int shown = -1;    // the currency the editor shows
    int proposed = -1; // the one it proposed last
};

// The currency the editor shows next: none when the user chose the one shown (it stays), else
// the parent's currency when the account has a parent and a currency of its own, else -1 (an
// empty choice). Reads ACCOUNTS.
std::optional<int> ProposedCurrency(const CurrencyProposal &state);
