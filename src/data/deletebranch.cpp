/*
 * Removes everything below a record. BranchIds reads the table's links and lets WalkBranch put
 * them in order; DeleteBranch then deletes those identifiers one at a time.
 */
#include "data/deletebranch.h"

#include "data/branchwalk.h"
#include "data/database.h"
#include "data/transaction.h"

std::vector<int> BranchIds(const QString &table, int id)
{
    std::vector<HierarchyLink> links;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT ID, PARENT FROM ") + table +
                                                 QStringLiteral(" WHERE PARENT IS NOT NULL"));
    for (; !query.eof(); query.nextRow()) {
        // Both fields are read before RowInRange, which judges only what has been read.
        const HierarchyLink link{query.getIntField(0), query.getIntField(1)};
        if (RowInRange(query, table))
            links.push_back(link);
    }
    query.finalize();

    std::vector<int> ids;
    WalkBranch(links, id, [&](std::size_t row, int) { ids.push_back(links[row].id); });
    return ids;
}

void DeleteBranch(const QString &table, int id)
{
    WriteTransaction transaction;
    // The full list is built once, before the first DELETE, inside the same transaction, so
    // deletions cannot change which records are found.
    for (int below : BranchIds(table, id))
        SharedDb().execDML(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(table).arg(below));
    transaction.commit();
}
