#pragma once

#include <QList>
#include <QStringList>

#include "data/lookuplist.h"
#include "finance/account.h"

// The texts of the accounts grid, one row per account. It loads the currency names once, as the
// form that shows them does.
class AccountGridCells
{
  public:
    enum Column { Id, Type, Description, Currency, Observations, ColumnCount };

    // Reads the names of CURRENCIES; database errors pass unchanged.
    AccountGridCells();

    // "Currency" is "Base currency" for 0 and empty for a currency that does not exist.
    QStringList cells(const CAccount &account) const;
    // The row of every account, in the table's order.
    QList<QStringList> loadRows() const;

  private:
    LookupList m_currencyNames;
};
