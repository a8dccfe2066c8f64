/*
 * Turns accounts into the grid's rows of text, using the currency names read at construction; a
 * currency added later is not found until a new object is made.
 */
#include "finance/accountgridcells.h"

#include "data/codedvalues.h"
#include "data/database.h"
#include "finance/accountstatements.h"

AccountGridCells::AccountGridCells() : m_currencyNames(LoadLookupList(QStringLiteral("CURRENCIES")))
{
}

QStringList AccountGridCells::cells(const CAccount &account) const
{
    // 0 stands for the base currency and is no identifier to look up.
    const QString currency =
        account.ID_CUR == 0 ? BaseCurrencyText() : FindLookupText(m_currencyNames, account.ID_CUR);
    // The order must follow the Column enum.
    return {QString::number(account.ID), AccountTypeText(account.ACCTYPE), account.DESCRIPTION,
            currency, account.OBSERVATIONS};
}

QList<QStringList> AccountGridCells::loadRows() const
{
    QList<QStringList> rows;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT * FROM ACCOUNTS"));
    for (; !query.eof(); query.nextRow()) {
        const CAccount account = ReadAccountRow(query);
        // A row with an integer out of range is left out of the grid.
        if (RowInRange(query, QStringLiteral("ACCOUNTS")))
            rows << cells(account);
    }
    return rows;
}
