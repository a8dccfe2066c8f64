/*
 * Reads a hierarchical table twice, first to build the full path of each record and then to list
 * the records with those paths. Accounts and categories differ only in the table and the condition
 * they pass.
 */
#include "finance/pathsearchrows.h"

#include "data/database.h"
#include "data/pathlist.h"

namespace {

QList<QStringList> rowsWithPaths(const QString &table, const QString &where)
{
    // The condition is appended directly, so it needs a leading blank or must be empty. Both reads
    // share it, so the paths are built from the same selection as the rows.
    const QString select = QStringLiteral("SELECT * FROM ") + table + where;
    const PathList paths =
        LoadPathList(table, QStringLiteral("DESCRIPTION"), select + QStringLiteral(" ORDER BY ID"));
    QList<QStringList> rows;
    CppSQLite3Query query = SharedDb().execQuery(select);
    const int idColumn = query.fieldIndex("ID");
    const int nameColumn = query.fieldIndex("DESCRIPTION");
    for (; !query.eof(); query.nextRow()) {
        const int id = query.getIntField(idColumn);
        const QString name = query.getStringField(nameColumn);
        if (RowInRange(query, table))
            rows << QStringList{QString::number(id), name, paths.text(id)};
    }
    return rows;
}

} // namespace

QList<QStringList> PathSearchRows::accounts()
{
    return rowsWithPaths(QStringLiteral("ACCOUNTS"), QString());
}

QList<QStringList> PathSearchRows::categories(int kind)
{
    return rowsWithPaths(QStringLiteral("CONTACTSCAT"),
                         QStringLiteral(" WHERE TYPE = ") + QString::number(kind));
}
