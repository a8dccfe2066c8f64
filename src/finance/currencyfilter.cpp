/*
 * Passes a currency row when both texts match; the type cell has its own text, so the general
 * search leaves it out.
 */
#include "finance/currencyfilter.h"

#include "data/rowsearch.h"
#include "finance/currencygridcells.h"

bool CurrencyRowPasses(const QStringList &cells, const QString &typeText, const QString &search)
{
    const QString excluded = QString::number(CurrencyGridCells::Type);
    return TextContains(cells.value(CurrencyGridCells::Type), typeText) &&
           RowMatchesExcept(cells, search, excluded);
}
