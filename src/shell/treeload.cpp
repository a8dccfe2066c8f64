#include "shell/treeload.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "shell/navigationicons.h"

namespace {

void addChildren(QTreeWidgetItem *parent, const std::vector<TreeNode> &nodes)
{
    for (const TreeNode &node : nodes) {
        auto *item = new QTreeWidgetItem(parent, QStringList{node.text});
        item->setData(0, kTreeIdRole, node.id);
        SetTreeItemPicture(item, node.picture);
        addChildren(item, node.children);
        item->setExpanded(node.open);
    }
}

} // namespace

void FillTreeWidget(QTreeWidget *tree, const std::vector<TreeNode> &nodes)
{
    tree->clear();
    addChildren(tree->invisibleRootItem(), nodes);
}

void LoadTableTree(const TableTreeSource &source, QTreeWidget *tree)
{
    FillTreeWidget(tree, LoadTableTreeNodes(source));
}

QTreeWidgetItem *SelectTreeItemById(QTreeWidget *tree, int id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, kTreeIdRole).toInt() == id) {
            tree->setCurrentItem(*it);
            return *it;
        }
    }
    return nullptr;
}

void SetTreeItemPicture(QTreeWidgetItem *item, int picture)
{
    item->setData(0, kTreePictureRole, picture);
    item->setIcon(0, NavigationIcon(picture));
}
