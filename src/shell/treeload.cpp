#include "shell/treeload.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "shell/navigationicons.h"

// The entries are built apart from the tree and handed to it at once: inserting them one by
// one into a shown tree costs a model update each, several times the whole building at 100,000
// entries. Then they are opened from the top down; a chain of records nests as deep as it is
// long, so nothing here recurses.
void FillTreeWidget(QTreeWidget *tree, const std::vector<TreeNode> &nodes)
{
    tree->clear();
    QList<QTreeWidgetItem *> top;
    std::vector<QTreeWidgetItem *> atDepth;
    std::vector<QTreeWidgetItem *> opened;
    VisitPreOrder(nodes, [&](const TreeNode &node, int depth) {
        auto *item = new QTreeWidgetItem(QStringList{node.text});
        item->setData(0, kTreeIdRole, node.id);
        SetTreeItemPicture(item, node.picture);
        if (depth == 0)
            top << item;
        else
            atDepth[size_t(depth) - 1]->addChild(item);
        atDepth.resize(size_t(depth));
        atDepth.push_back(item);
        if (node.open && depth < kOpenTreeDepth)
            opened.push_back(item);
    });
    tree->addTopLevelItems(top);
    for (QTreeWidgetItem *item : opened)
        item->setExpanded(true);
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

QStringList TreeItemLabels(const QTreeWidgetItem *item)
{
    QStringList labels;
    for (; item; item = item->parent())
        labels.prepend(item->text(0));
    return labels;
}

QTreeWidgetItem *TreeItemByLabels(const QTreeWidget *tree, const QStringList &labels)
{
    QTreeWidgetItem *found = nullptr;
    for (const QString &label : labels) {
        const int count = found ? found->childCount() : tree->topLevelItemCount();
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem *item = found ? found->child(i) : tree->topLevelItem(i);
            if (item->text(0) == label)
                next = item;
        }
        if (!next)
            return nullptr;
        found = next;
    }
    return found;
}

void SetTreeItemPicture(QTreeWidgetItem *item, int picture)
{
    item->setData(0, kTreePictureRole, picture);
    item->setIcon(0, NavigationIcon(picture));
}
