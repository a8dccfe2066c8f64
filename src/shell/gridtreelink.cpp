/*
 * Couples a grid and a tree through record identifiers: the text of column 0 in the grid,
 * kTreeIdRole in the tree. Each side's change signal looks the identifier up on the other side and
 * selects it there.
 */
#include "shell/gridtreelink.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include "data/treeobj.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/treeload.h"

CGridTreeLink::CGridTreeLink(CGridView *grid, QTreeWidget *tree)
    : QObject(grid), m_grid(grid), m_tree(tree)
{
    connect(grid, &CGridView::focusRowChanged, this, &CGridTreeLink::gridRowChosen);
    connect(tree, &QTreeWidget::currentItemChanged, this, &CGridTreeLink::treeEntryChosen);
    connect(tree, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem *item) {
        SetTreeItemPicture(item, CTreeParams::kOpenFolderPicture);
    });
    connect(tree, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem *item) { SetTreeItemPicture(item, CTreeParams::kFolderPicture); });
}

void CGridTreeLink::reloadTree(const std::function<void(QTreeWidget *)> &load)
{
    {
        // The grid's selection stays what it was while the tree is emptied and filled.
        const QSignalBlocker blocker(m_tree);
        // With the tree's signals blocked, entries opened by `load` do not get the open folder
        // picture from the connection above.
        load(m_tree);
    }
    // Runs after the blocker is gone, so this selection is signalled as usual.
    gridRowChosen(m_grid->focusRow());
}

int CGridTreeLink::selectedTreeId() const
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(0, kTreeIdRole).toInt();
}

void CGridTreeLink::gridRowChosen(int row)
{
    // Row -1 means no focus row, and row 0 is the header.
    if (row < 1)
        return;
    SelectTreeItemById(m_tree, m_grid->grid()->cellText(row, 0).toInt());
}

void CGridTreeLink::treeEntryChosen(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const int row = m_grid->findRowById(item->data(0, kTreeIdRole).toInt());
    // The comparison ends the round trip when the grid's own choice comes back through the tree.
    if (row > 0 && row != m_grid->focusRow())
        m_grid->selectGridRow(row);
}
