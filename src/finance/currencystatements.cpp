/*
 * Moves one CURRENCIES row between the table and a CCurrency record. Insert and update write the
 * integer columns into the SQL text and leave the other four to one shared binding step, so the
 * parameter numbers in both statements must agree with it. A read that finds no usable row still
 * hands back a record, filled with defaults.
 */
#include "finance/currencystatements.h"

#include "data/database.h"
#include "data/decimalrounding.h"

namespace {

constexpr int kStoredDecimals = 5;

// PREFIX, DESCRIPTION, VALUE and OBSERVATIONS as parameters 1 to 4.
void bindValues(CppSQLite3Statement &statement, const CCurrency &currency)
{
    statement.bind(1, currency.PREFIX);
    statement.bind(2, currency.DESCRIPTION);
    // Rounded here so that insert and update store the same number: 1.2345678 becomes 1.23457
    // either way.
    statement.bind(3, RoundToDecimals(currency.VALUE, kStoredDecimals));
    statement.bind(4, currency.OBSERVATIONS);
}

} // namespace

int InsertCurrency(CCurrency &currency)
{
    return InsertWithNextId(QStringLiteral("CURRENCIES"), [&currency](int id) {
        // Must come before the statement is built, because its text takes the ID from the record.
        currency.ID = id;
        CppSQLite3Statement statement = SharedDb().compileStatement(
            QStringLiteral("INSERT INTO CURRENCIES (ID,CURTYPE,PREFIX,DESCRIPTION,REFERENCE,VALUE,"
                           "OBSERVATIONS) VALUES (%1,%2,?1,?2,%3,?3,?4)")
                .arg(currency.ID)
                .arg(currency.CURTYPE)
                .arg(currency.REFERENCE));
        bindValues(statement, currency);
        statement.execDML();
    });
}

void UpdateCurrency(const CCurrency &currency)
{
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE CURRENCIES SET CURTYPE = %1, PREFIX = ?1, DESCRIPTION = ?2, "
                       "REFERENCE = %2, VALUE = ?3, OBSERVATIONS = ?4 WHERE ID = %3")
            .arg(currency.CURTYPE)
            .arg(currency.REFERENCE)
            .arg(currency.ID));
    bindValues(statement, currency);
    statement.execDML();
}

CCurrency ReadCurrency(int id)
{
    const CppSQLite3Query query =
        SharedDb().execQuery(QStringLiteral("SELECT * FROM CURRENCIES WHERE ID = %1").arg(id));
    CCurrency currency = query.eof() ? CCurrency() : ReadCurrencyRow(query);
    // The range test needs a current row, so the end of the result is ruled out first. A rejected
    // row then reads like a missing one.
    if (!query.eof() && !RowInRange(query, QStringLiteral("CURRENCIES")))
        currency = CCurrency();
    // Set last, since either default record above would otherwise lose the requested ID.
    currency.ID = id;
    return currency;
}

void DeleteCurrency(int id)
{
    SharedDb().execDML(QStringLiteral("DELETE FROM CURRENCIES WHERE ID = %1").arg(id));
}
