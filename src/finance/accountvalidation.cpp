/*
 * Checks the account editor's input and proposes its currency. The checks stop at the first fault,
 * so their order decides which message the user sees and which field gets the focus.
 */
#include "finance/accountvalidation.h"

#include "data/pathmatch.h"
#include "finance/accountstatements.h"

std::optional<AccountFault> FirstAccountFault(const AccountEditorInput &input)
{
    if (const auto fault = ParentChoiceFault(QStringLiteral("ACCOUNTS"), input.parent))
        return AccountFault{*fault, AccountField::Parent};
    if (input.typeText.isEmpty())
        return AccountFault{QStringLiteral("The type is missing"), AccountField::Type};
    if (input.description.isEmpty())
        return AccountFault{QStringLiteral("The description is missing"),
                            AccountField::Description};
    if (const auto fault = ShortcutChoiceFault(QStringLiteral("ACCOUNTS"), input.shortcut))
        return AccountFault{*fault, AccountField::Shortcut};
    if (AccountTypeHasCurrency(input.type) && input.currencyText.isEmpty())
        return AccountFault{QStringLiteral("The currency is missing"), AccountField::Currency};
    // A Calculated account keeps its formula in the observations, so they are required for that
    // type alone.
    if (!AccountTypeHasCurrency(input.type) && input.observations.isEmpty())
        return AccountFault{QStringLiteral("The formula is missing"), AccountField::Observations};
    if (const auto fault = PathNameFault(input.description))
        return AccountFault{*fault, AccountField::Description};
    return std::nullopt;
}

std::optional<int> ProposedCurrency(const CurrencyProposal &state)
{
    // With 3 shown and 2 proposed last, the user chose 3 and it stays; with 2 and 2, or nothing
    // shown, a new proposal may replace it.
    if (state.shown >= 0 && state.shown != state.proposed)
        return std::nullopt;
    if (state.parentId <= 0 || !AccountTypeHasCurrency(state.type))
        return -1;
    const int currency = AccountCurrencyId(state.parentId);
    // A stored 0, which is also the answer for NULL or a missing parent row, proposes an empty
    // choice.
    return currency > 0 ? currency : -1;
}
