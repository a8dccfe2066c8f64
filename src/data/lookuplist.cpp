/*
 * Reads a table into a vector ordered by identifier and answers lookups on it by binary search.
 * The loader sorts before it returns and the search relies on that order, so a list changed
 * afterwards must be kept sorted by id.
 */
#include "data/lookuplist.h"

#include <algorithm>

#include "data/database.h"

namespace {

void sortById(LookupList &list)
{
    // Stable, so rows sharing an id keep their query order and a lookup finds the first of them.
    std::stable_sort(list.begin(), list.end(),
                     [](const searchitem &a, const searchitem &b) { return a.id < b.id; });
}

} // namespace

LookupList LoadLookupList(const QString &table)
{
    LookupList list;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT * FROM ") + table);
    const int idColumn = query.fieldIndex("ID");
    const int textColumn = query.fieldIndex("DESCRIPTION");
    for (; !query.eof(); query.nextRow()) {
        searchitem entry{query.getIntField(idColumn), query.getStringField(textColumn)};
        if (RowInRange(query, table))
            list.push_back(std::move(entry));
    }
    sortById(list);
    return list;
}

QString FindLookupText(const LookupList &list, int id)
{
    const auto found =
        std::lower_bound(list.begin(), list.end(), id,
                         [](const searchitem &entry, int key) { return entry.id < key; });
    // lower_bound stops at the first id not below the wanted one: among 2 and 5, a search for 3
    // stops at 5, hence the second comparison.
    return found != list.end() && found->id == id ? found->text : QString();
}
