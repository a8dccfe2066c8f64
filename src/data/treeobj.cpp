/*
 * Copies the shared tree columns of a query's current row into a record, finding each by name, so
 * their order in the SELECT does not matter.
 */
#include "data/treeobj.h"

#include "data/cppsqlite3.h"

void ReadTreeParams(const CppSQLite3Query &row, CTreeParams &params)
{
    params.PARENT = row.getIntField("PARENT");
    params.DESCRIPTION = row.getStringField("DESCRIPTION");
    params.SHORTCUT1 = row.getIntField("SHORTCUT1");
    params.SHORTCUT2 = row.getIntField("SHORTCUT2");
    params.OBSERVATIONS = row.getStringField("OBSERVATIONS");
}
