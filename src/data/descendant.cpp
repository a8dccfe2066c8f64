/*
 * Decides whether one record lies below another by loading the table's links into a map and
 * climbing from the candidate, so the climb itself needs no further queries.
 */
#include "data/descendant.h"

#include <unordered_map>
#include <unordered_set>

#include "data/branchwalk.h"
#include "data/database.h"

bool IsDescendant(const QString &table, int candidate, int item, const QString &link)
{
    if (item == 0 || candidate == item)
        return false;
    std::unordered_map<int, int> parentOf;
    CppSQLite3Query query =
        SharedDb().execQuery(QStringLiteral("SELECT ID, %1 FROM %2").arg(link, table));
    for (; !query.eof(); query.nextRow()) {
        // Link and ID are read first so that RowInRange covers both; a row left out here ends a
        // climb that reaches it.
        const HierarchyLink row{query.getIntField(0), query.getIntField(1)};
        if (RowInRange(query, table))
            parentOf.try_emplace(row.id, row.parent);
    }
    query.finalize();

    // The candidate counts as met from the start, so a loop leading back to it is noticed.
    std::unordered_set<int> met{candidate};
    for (int at = candidate;;) {
        const auto link = parentOf.find(at);
        if (link == parentOf.end() || link->second == 0)
            return false;
        at = link->second;
        // With links 7 to 5 and 5 to 2, candidate 7 and item 2 match on the second step, before
        // record 2 is looked up.
        if (at == item)
            return true;
        if (!met.insert(at).second)
            return false;
    }
}
