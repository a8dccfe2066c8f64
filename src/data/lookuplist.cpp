#include "data/lookuplist.h"

#include <algorithm>
#include <unordered_map>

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

QString joinedPath(const QString &prefix, const QString &name)
{
    return prefix.isEmpty() ? name : prefix + u'\\' + name;
}

// The paths of the rows chain[first..] that form a loop, each as its own walk up meets them:
// from the row round the loop until the row would be met a second time.
void setLoopPaths(const std::vector<NamedLink> &rows, const std::vector<std::size_t> &chain,
                  std::size_t first, std::vector<QString> &paths)
{
    const std::size_t length = chain.size() - first;
    for (std::size_t j = 0; j < length; ++j) {
        QString path;
        for (std::size_t step = length; step-- > 0;)
            path = joinedPath(path, rows[chain[first + (j + step) % length]].name);
        paths[chain[first + j]] = path;
    }
}

// Paths of all rows, each parent's path built once. Walking up stops at the top level, at a
// parent that is not among the rows and at a row met a second time (a loop).
std::vector<QString> pathsOf(const std::vector<NamedLink> &rows)
{
    std::unordered_map<int, std::size_t> indexOf;
    for (std::size_t i = 0; i < rows.size(); ++i)
        indexOf.try_emplace(rows[i].id, i);

    std::vector<QString> paths(rows.size());
    std::vector<bool> done(rows.size(), false);
    for (std::size_t start = 0; start < rows.size(); ++start) {
        if (done[start])
            continue;
        std::vector<std::size_t> chain;
        std::unordered_map<std::size_t, std::size_t> positionOnChain;
        QString prefix;
        for (std::size_t at = start;;) {
            if (done[at]) {
                prefix = paths[at];
                break;
            }
            positionOnChain.emplace(at, chain.size());
            chain.push_back(at);
            const auto parent = indexOf.find(rows[at].parent);
            if (rows[at].parent == 0 || parent == indexOf.end())
                break;
            const auto onChain = positionOnChain.find(parent->second);
            if (onChain != positionOnChain.end()) {
                // The rows leading into the loop hang below the row where it closes.
                setLoopPaths(rows, chain, onChain->second, paths);
                for (std::size_t j = onChain->second; j < chain.size(); ++j)
                    done[chain[j]] = true;
                prefix = paths[parent->second];
                chain.resize(onChain->second);
                break;
            }
            at = parent->second;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            paths[*it] = joinedPath(prefix, rows[*it].name);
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
