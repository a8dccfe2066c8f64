#include "data/database.h"

CppSQLite3DB &SharedDb()
{
    static CppSQLite3DB db;
    return db;
}

int NextTableId(const QString &table)
{
    return NextTableId(SharedDb(), table);
}

int NextTableId(CppSQLite3DB &db, const QString &table)
{
    return db.execScalar(QStringLiteral("SELECT MAX(ID) FROM ") + table) + 1;
}
