#include "shell/treeload.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "shell/navigationicons.h"

namespace {

QTreeWidgetItem *makeItem(const TreeNode &node)
{
    auto *item = new QTreeWidgetItem(QStringList{node.text});
    item->setData(0, kTreeIdRole, node.id);
    SetTreeItemPicture(item, node.picture);
    return item;
}

} // namespace

// The entries are built apart from the tree and handed to it at once: inserting them one by
// one into a shown tree costs a model update each, several times the whole building at 100,000
// entries. Depth first with a stack of its own, so deep data does not deepen the call stack.
void FillTreeWidget(QTreeWidget *tree, const std::vector<TreeNode> &nodes)
{
    tree->clear();
    QList<QTreeWidgetItem *> topLevel;
    std::vector<QTreeWidgetItem *> open;
    struct Pending
    {
        const TreeNode *node;
        QTreeWidgetItem *parent;
    };
    std::vector<Pending> pending;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        pending.push_back({&*it, nullptr});
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        QTreeWidgetItem *item = makeItem(*next.node);
        if (next.parent)
            next.parent->addChild(item);
        else
            topLevel.append(item);
        if (next.node->open)
            open.push_back(item);
        const std::vector<TreeNode> &children = next.node->children;
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back({&*it, item});
    }
    tree->addTopLevelItems(topLevel);
    for (QTreeWidgetItem *item : open)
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
