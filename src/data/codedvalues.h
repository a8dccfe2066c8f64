#pragma once

#include <QString>

// Texts of the small integer codes stored in the data file. Every lookup returns the empty text
// for a code outside its set (negative codes included).
// The currency type codes in their order; they start at 1.
inline constexpr int kCurrencyTypeCodes[] = {1, 2, 3};
QString CurrencyTypeText(int code);
QString AccountTypeText(int code);
QString OperationTypeText(int code);
// The operation type whose text equals `text` exactly (case matters), or -1.
int OperationTypeFromText(const QString &text);
QString SingleOperationKindText(int code);
QString PriorityText(int code);
QString DifficultyText(int code);
QString TaskSelectionText(int code);
QString TaskTypeText(int code);
QString StatsSignFilterText(int code);
QString StatsOrderText(int code);
QString BaseCurrencyText();
// "Base currency" for 0, else the stored description (empty when no currency has that ID).
// Reads the shared connection; its errors pass unchanged.
QString CurrencyDescription(int id);
