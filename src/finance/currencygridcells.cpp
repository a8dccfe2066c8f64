/*
 * Turns currencies into the grid's rows of text. References are currencies themselves, so their
 * names come from a list of the same table, which goes stale after a rename until reloadNames()
 * runs.
 */
#include "finance/currencygridcells.h"

#include "data/codedvalues.h"
#include "data/database.h"
#include "data/formatamount.h"

CurrencyGridCells::CurrencyGridCells()
{
    reloadNames();
}

void CurrencyGridCells::reloadNames()
{
    m_names = LoadLookupList(QStringLiteral("CURRENCIES"));
}

QStringList CurrencyGridCells::cells(const CCurrency &currency) const
{
    // 0 means the base currency and is not looked up.
    const QString reference =
        currency.REFERENCE == 0 ? BaseCurrencyText() : FindLookupText(m_names, currency.REFERENCE);
    // The order must follow the Column enum, which the filter also uses to find its cells.
    return {QString::number(currency.ID), CurrencyTypeText(currency.CURTYPE), currency.DESCRIPTION,
            reference,
            FormatAmount(currency.VALUE, kValueDecimals).rightJustified(kValueWidth, u' ')};
}

QList<QStringList> CurrencyGridCells::loadRows() const
{
    QList<QStringList> rows;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT * FROM CURRENCIES"));
    for (; !query.eof(); query.nextRow()) {
        const CCurrency currency = ReadCurrencyRow(query);
        // A row with an integer out of range is skipped.
        if (RowInRange(query, QStringLiteral("CURRENCIES")))
            rows << cells(currency);
    }
    return rows;
}
