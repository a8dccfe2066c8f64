/*
 * Copies one row into a CCurrency, finding each column by name, so their order in the query does
 * not matter. CurrencyMap::Load tests RowInRange after this call, because that test covers only
 * integers already read.
 */
#include "data/currency.h"

#include "data/cppsqlite3.h"

CCurrency ReadCurrencyRow(const CppSQLite3Query &row)
{
    CCurrency currency;
    currency.ID = row.getIntField("ID");
    currency.CURTYPE = row.getIntField("CURTYPE");
    currency.PREFIX = row.getStringField("PREFIX");
    currency.DESCRIPTION = row.getStringField("DESCRIPTION");
    currency.REFERENCE = row.getIntField("REFERENCE");
    currency.VALUE = row.getFloatField("VALUE");
    currency.OBSERVATIONS = row.getStringField("OBSERVATIONS");
    return currency;
}
