#pragma once

#include <optional>

#include <QString>

// What the currency editor holds when "&OK" is pressed.
struct CurrencyEditorInput
{
    int editedId = 0; // 0 for a new currency
    QString prefix;
    QString description;
    QString valueText;
    int referenceId = 0; // 0: the base currency
};

// The controls of the currency editor that a fault sends the focus to.
enum class CurrencyField { Prefix, Description, Value, Reference };

struct CurrencyFault
{
    QString message;
    CurrencyField field;
};

// The first fault of the editor's fields, in the order the editor checks them, or none.
// Reads CURRENCIES for the reference chain; errors pass unchanged.
std::optional<CurrencyFault> FirstCurrencyFault(const CurrencyEditorInput &input);
