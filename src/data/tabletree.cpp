/*
 * Turns a table whose rows name their PARENT into nested tree entries. The rows are first read
 * into a flat list with a parallel list of links; WalkBranch then goes through the links from the
 * top level, and each entry is moved to its place under its parent.
 */
#include "data/tabletree.h"

#include <unordered_set>

#include "data/branchwalk.h"
#include "data/database.h"
#include "data/treeobj.h"

namespace {

std::unordered_set<int> parentsInUse(const QString &table)
{
    std::unordered_set<int> parents;
    CppSQLite3Query query =
        SharedDb().execQuery(QStringLiteral("SELECT DISTINCT PARENT FROM ") + table +
                             QStringLiteral(" WHERE PARENT IS NOT NULL"));
    for (; !query.eof(); query.nextRow())
        parents.insert(query.getIntField(0));
    return parents;
}

} // namespace

bool HasChildren(const QString &table, int id)
{
    return SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                                 QStringLiteral(" WHERE PARENT = ") + QString::number(id)) != 0;
}

// One scan of the table replaces a child count and a child query per record; a row with a NULL
// PARENT sits under no record, as "PARENT = n" never matches it.
std::vector<TreeNode> LoadTableTreeNodes(const TableTreeSource &source)
{
    // Taken from the whole table, before the type filter, so that an entry whose children are all
    // filtered out still counts as open.
    const std::unordered_set<int> parents = parentsInUse(source.table);
    QString sql = QStringLiteral("SELECT * FROM ") + source.table;
    if (source.typeFilter != 0)
        sql += QStringLiteral(" WHERE TYPE = ") + QString::number(source.typeFilter);

    std::vector<HierarchyLink> links;
    std::vector<TreeNode> flat;
    CppSQLite3Query query = SharedDb().execQuery(sql);
    const int idColumn = query.fieldIndex("ID");
    const int parentColumn = query.fieldIndex("PARENT");
    const int textColumn = query.fieldIndex(source.displayColumn.toStdString());
    for (; !query.eof(); query.nextRow()) {
        // A NULL would read as 0, the top level, and the row would wrongly appear as a root.
        if (query.fieldIsNull(parentColumn))
            continue;
        TreeNode node;
        node.id = query.getIntField(idColumn);
        node.text = query.getStringField(textColumn);
        node.open = parents.count(node.id) != 0;
        if (source.pictureProvider)
            node.picture = source.pictureProvider->itemPicture(node.open, query);
        const int parent = query.getIntField(parentColumn);
        if (!RowInRange(query, source.table))
            continue;
        // links[i] and flat[i] describe the same row, so a row must be added to both or to
        // neither.
        links.push_back({node.id, parent});
        flat.push_back(std::move(node));
    }

    // levels[d] is the list that receives the next entry of depth d.
    std::vector<TreeNode> roots;
    std::vector<std::vector<TreeNode> *> levels{&roots};
    WalkBranch(links, 0, [&](std::size_t row, int depth) {
        // Drops the lists of the branch just left before anything is added. For A, its child B,
        // then C at the top: C cuts levels back to the roots, so the pointers into A are gone
        // before the roots list can grow and move its entries. It relies on depth rising by at
        // most one per step.
        levels.resize(depth + 1);
        levels[depth]->push_back(std::move(flat[row]));
        levels.push_back(&levels[depth]->back().children);
    });
    return roots;
}
