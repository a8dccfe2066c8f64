#pragma once

#include <optional>

#include <QString>

// The panel of the daily input editor that holds an operation type's fields.
enum class DailyInputPanel { None, Transfer, SingleAccount, Exchange };

// Transfer for 0, single-account for 4, exchange for 1 to 3; None for any other type.
DailyInputPanel PanelOfType(int operationType);
// The editor window's height with that panel shown: 440 for the exchange panel, else 365.
int EditorHeightFor(DailyInputPanel panel);

// What the editor holds when "&OK" is pressed. The single-account panel's one account is `from`.
struct DailyInputEditorInput
{
    int operationType = -1; // -1: no type selected
    QString fromText;       // the pickers' texts
    QString toText;
    double value = 0.0;
    bool dateValid = false;
};

// The controls a fault sends the focus to.
enum class DailyInputField { From, To, Value, Date };

struct DailyInputFault
{
    QString message;
    DailyInputField field;
};

// The first fault in the order the editor checks: the shown panel's fields, then the date;
// none when everything passes. The exchange panel checks nothing of its own.
std::optional<DailyInputFault> FirstDailyInputFault(const DailyInputEditorInput &input);
