#include "finance/accountvalidation.h"

#include "data/pathmatch.h"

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
    if (!AccountTypeHasCurrency(input.type) && input.observations.isEmpty())
        return AccountFault{QStringLiteral("The formula is missing"), AccountField::Observations};
    if (const auto fault = PathNameFault(input.description))
        return AccountFault{*fault, AccountField::Description};
    return std::nullopt;
}
