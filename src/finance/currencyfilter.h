#pragma once

#include <QString>
#include <QStringList>

// The filter of the currencies grid on a row of CurrencyGridCells: the type text occurs in the
// "Type" cell, and the search text in "Description", "Reference" or "Value"; both ignore letter
// case and an empty text occurs everywhere. The "Id" and "Type" cells are never searched.
bool CurrencyRowPasses(const QStringList &cells, const QString &typeText, const QString &search);
