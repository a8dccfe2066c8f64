/*
 * Holds the shared connection and hands out record identifiers, each one above the table's highest
 * ID. The identifier functions end in nextIds, which only reads and reserves nothing;
 * InsertWithNextId adds the transaction that keeps the number free until the record is written.
 * RowInRange serves the reading loops, which call it after they have read a row's integers.
 */
#include "data/database.h"

#include <limits>

#include "data/transaction.h"

CppSQLite3DB &SharedDb()
{
    static CppSQLite3DB db;
    return db;
}

int NextTableId(const QString &table)
{
    return NextTableId(SharedDb(), table);
}

namespace {

int nextIds(CppSQLite3DB &db, const QString &table, int count)
{
    // MAX(ID) of an empty table is NULL, which reads as 0, so numbering starts at 1.
    const qint64 highest =
        db.execQuery(QStringLiteral("SELECT MAX(ID) FROM ") + table).getInt64Field(0);
    // The sum is tested in 64 bits before narrowing: with a count of 1, a highest ID of 2147483646
    // still passes and 2147483647 throws.
    if (highest > std::numeric_limits<int>::max() - qint64(count) ||
        highest < std::numeric_limits<int>::min())
        throw CppSQLite3Exception(CppSQLite3Exception::kLayerError,
                                  QStringLiteral("no identifier is left in %1").arg(table));
    return int(highest) + 1;
}

} // namespace

int NextTableId(CppSQLite3DB &db, const QString &table)
{
    return nextIds(db, table, 1);
}

int NextTableIds(const QString &table, int count)
{
    return nextIds(SharedDb(), table, count);
}

int InsertWithNextId(const QString &table, const std::function<void(int id)> &insert)
{
    // The transaction must open before the identifier is read. If insert throws, commit is not
    // reached and nothing is stored.
    WriteTransaction transaction;
    const int id = NextTableId(table);
    insert(id);
    transaction.commit();
    return id;
}

bool RowInRange(const CppSQLite3Query &row, const QString &table, CppSQLite3DB &db)
{
    if (row.rowInRange())
        return true;
    const QString column = row.fieldName(row.outOfRangeColumn());
    const QString what = column.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("identifier")
                             : column;
    // The ID is read as 64 bits here because it may itself be the value that does not fit.
    db.noteLeftOutRow(QStringLiteral("%1 row %2: %3 out of range")
                          .arg(table)
                          .arg(row.getInt64Field("ID"))
                          .arg(what));
    return false;
}
