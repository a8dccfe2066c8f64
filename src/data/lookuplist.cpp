#include "data/lookuplist.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "data/database.h"

namespace {

struct NamedLink
{
    int id;
    int parent;
    QString name;
};

void sortById(LookupList &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const searchitem &a, const searchitem &b) { return a.id < b.id; });
}

// Paths of all rows, each parent's path built once. Walking up stops at the top level, at a
// parent that is not among the rows and at a row already on the way (a loop).
std::vector<QString> pathsOf(const std::vector<NamedLink> &rows)
{
    std::unordered_map<int, std::size_t> indexOf;
    for (std::size_t i = 0; i < rows.size(); ++i)
        indexOf.try_emplace(rows[i].id, i);

    std::vector<QString> paths(rows.size());
    std::vector<bool> done(rows.size(), false);
    for (std::size_t start = 0; start < rows.size(); ++start) {
        std::vector<std::size_t> chain;
        std::unordered_set<std::size_t> onChain;
        QString prefix;
        for (std::size_t at = start;;) {
            if (done[at]) {
                prefix = paths[at];
                break;
            }
            chain.push_back(at);
            onChain.insert(at);
            const auto parent = indexOf.find(rows[at].parent);
            if (rows[at].parent == 0 || parent == indexOf.end() || onChain.count(parent->second))
                break;
            at = parent->second;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const QString &name = rows[*it].name;
            paths[*it] = prefix.isEmpty() ? name : prefix + u'\\' + name;
            done[*it] = true;
            prefix = paths[*it];
        }
    }
    return paths;
}

} // namespace

LookupList LoadLookupList(const QString &table)
{
    LookupList list;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT * FROM ") + table);
    const int idColumn = query.fieldIndex("ID");
    const int textColumn = query.fieldIndex("DESCRIPTION");
    for (; !query.eof(); query.nextRow())
        list.push_back({query.getIntField(idColumn), query.getStringField(textColumn)});
    sortById(list);
    return list;
}

LookupList LoadPathList(const QString &table, const QString &nameColumn, const QString &queryText)
{
    const QString sql = queryText.isEmpty() ? QStringLiteral("SELECT * FROM ") + table +
                                                  QStringLiteral(" ORDER BY ID")
                                            : queryText;
    std::vector<NamedLink> rows;
    CppSQLite3Query query = SharedDb().execQuery(sql);
    const int idColumn = query.fieldIndex("ID");
    const int parentColumn = query.fieldIndex("PARENT");
    const int nameIndex = query.fieldIndex(nameColumn.toStdString());
    for (; !query.eof(); query.nextRow()) {
        rows.push_back({query.getIntField(idColumn), query.getIntField(parentColumn),
                        query.getStringField(nameIndex)});
    }

    const std::vector<QString> paths = pathsOf(rows);
    LookupList list;
    list.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        list.push_back({rows[i].id, paths[i]});
    sortById(list);
    return list;
}

QString FindLookupText(const LookupList &list, int id)
{
    const auto found =
        std::lower_bound(list.begin(), list.end(), id,
                         [](const searchitem &entry, int key) { return entry.id < key; });
    return found != list.end() && found->id == id ? found->text : QString();
}
