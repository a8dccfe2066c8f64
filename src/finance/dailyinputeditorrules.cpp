/*
 * Decides which panel an operation type uses, how tall the editor is with it, and what is wrong
 * with the input. The fault check goes through the same mapping from type to panel, so the fields
 * it tests are those of the panel shown. Each panel's own check runs first and the date, common to
 * them, follows.
 */
#include "finance/dailyinputeditorrules.h"

namespace {

constexpr int kPanelHeight = 365;
constexpr int kExchangeHeight = 440;

std::optional<DailyInputFault> transferFault(const DailyInputEditorInput &input)
{
    if (input.fromText.isEmpty())
        return DailyInputFault{QStringLiteral("The account from is missing"),
                               DailyInputField::From};
    if (input.toText.isEmpty())
        return DailyInputFault{QStringLiteral("The account to is missing"), DailyInputField::To};
    // Only an exact zero counts as missing; a negative amount passes.
    if (input.value == 0.0)
        return DailyInputFault{QStringLiteral("The value is missing"), DailyInputField::Value};
    return std::nullopt;
}

std::optional<DailyInputFault> singleAccountFault(const DailyInputEditorInput &input)
{
    // This panel has one account, so toText is not looked at and the message does not say "from".
    if (input.fromText.isEmpty())
        return DailyInputFault{QStringLiteral("The account is missing"), DailyInputField::From};
    if (input.value == 0.0)
        return DailyInputFault{QStringLiteral("The value is missing"), DailyInputField::Value};
    return std::nullopt;
}

} // namespace

DailyInputPanel PanelOfType(int operationType)
{
    switch (operationType) {
    case 0:
        return DailyInputPanel::Transfer;
    case 1:
    case 2:
    case 3:
        return DailyInputPanel::Exchange;
    case 4:
        return DailyInputPanel::SingleAccount;
    // Includes -1, the editor's value while no type is selected.
    default:
        return DailyInputPanel::None;
    }
}

int EditorHeightFor(DailyInputPanel panel)
{
    return panel == DailyInputPanel::Exchange ? kExchangeHeight : kPanelHeight;
}

std::optional<DailyInputFault> FirstDailyInputFault(const DailyInputEditorInput &input)
{
    std::optional<DailyInputFault> fault;
    switch (PanelOfType(input.operationType)) {
    case DailyInputPanel::Transfer:
        fault = transferFault(input);
        break;
    case DailyInputPanel::SingleAccount:
        fault = singleAccountFault(input);
        break;
    // Exchange and None end up here. Type 2 with empty account texts and value 0 therefore has no
    // fault as long as the date is valid.
    default:
        break;
    }
    // A panel fault takes precedence: a transfer lacking both its first account and a valid date
    // reports the account.
    if (!fault && !input.dateValid)
        fault = DailyInputFault{QStringLiteral("The date is missing"), DailyInputField::Date};
    return fault;
}
