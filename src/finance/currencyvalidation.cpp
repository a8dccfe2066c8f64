#include "finance/currencyvalidation.h"

std::optional<CurrencyFault> FirstCurrencyFault(const CurrencyEditorInput &input)
{
    if (input.prefix.isEmpty())
        return CurrencyFault{QStringLiteral("The prefix is missing"), CurrencyField::Prefix};
    if (input.description.isEmpty())
        return CurrencyFault{QStringLiteral("The description is missing"),
                             CurrencyField::Description};
    if (input.valueText.isEmpty())
        return CurrencyFault{QStringLiteral("The value is missing"), CurrencyField::Value};
    if (input.editedId != 0 && input.referenceId == input.editedId)
        return CurrencyFault{QStringLiteral("The reference cannot be the same currency"),
                             CurrencyField::Reference};
    return std::nullopt;
}
