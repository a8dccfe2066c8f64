/*
 * Judges the currency editor's input, returning at the first failed test with a message and the
 * control to focus. The tests on the input alone come first, so the reference chain is looked up
 * in the database only for input that passed them.
 */
#include "finance/currencyvalidation.h"

#include "data/descendant.h"

std::optional<CurrencyFault> FirstCurrencyFault(const CurrencyEditorInput &input)
{
    if (input.prefix.isEmpty())
        return CurrencyFault{QStringLiteral("The prefix is missing"), CurrencyField::Prefix};
    if (input.description.isEmpty())
        return CurrencyFault{QStringLiteral("The description is missing"),
                             CurrencyField::Description};
    if (input.valueText.isEmpty())
        return CurrencyFault{QStringLiteral("The value is missing"), CurrencyField::Value};
    // A new currency has editedId 0, and referenceId 0 means the base currency. Without the test
    // for 0, a new currency that refers to the base would be refused as its own reference.
    if (input.editedId != 0 && input.referenceId == input.editedId)
        return CurrencyFault{QStringLiteral("The reference cannot be the same currency"),
                             CurrencyField::Reference};
    // A loop of references leaves every currency on it worth 0.
    if (IsDescendant(QStringLiteral("CURRENCIES"), input.referenceId, input.editedId,
                     QStringLiteral("REFERENCE")))
        return CurrencyFault{
            QStringLiteral("The reference cannot lead back to the currency itself"),
            CurrencyField::Reference};
    return std::nullopt;
}
