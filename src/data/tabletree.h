#pragma once

#include <vector>

#include <QString>

#include "data/treenode.h"

class CTreeObj;

// The description of one hierarchy to show as a tree.
struct TableTreeSource
{
    QString table;
    QString displayColumn = QStringLiteral("DESCRIPTION");
    int typeFilter = 0;                        // 0 loads every TYPE
    const CTreeObj *pictureProvider = nullptr; // not owned; without one every picture is 0
};

// True when some row of `table`, of any TYPE, has `id` as PARENT.
bool HasChildren(const QString &table, int id);

// The rows reachable from the top level (PARENT 0) through PARENT links, depth first, siblings
// in the table's natural order. An entry is open when it has children in the table, even when
// the type filter leaves them out. Database errors pass unchanged.
std::vector<TreeNode> LoadTableTreeNodes(const TableTreeSource &source);
