#pragma once

#include <QList>
#include <QStringList>

#include "data/currency.h"
#include "data/lookuplist.h"

// The texts of the currencies grid, one row per currency, with the reference's name and the
// value in the user's separators.
class CurrencyGridCells
{
  public:
    enum Column { Id, Type, Description, Reference, Value, ColumnCount };
    static constexpr int kValueWidth = 10;
    static constexpr int kValueDecimals = 5;

    // Reads the names of CURRENCIES; database errors pass unchanged.
    CurrencyGridCells();

    // Reads the names again, after a currency was added or renamed.
    void reloadNames();
    // "Reference" is "Base currency" for 0 and empty for a currency that does not exist;
    // "Value" has five decimals and is padded on the left to ten characters.
    QStringList cells(const CCurrency &currency) const;
    // The row of every currency, in the table's order.
    QList<QStringList> loadRows() const;

  private:
    LookupList m_names;
};
