#pragma once

#include <functional>

#include <QObject>

class CGridView;
class QTreeWidget;
class QTreeWidgetItem;

// Keeps the selections of a grid and a tree of the same records together: the row chosen in the
// grid selects its record's first entry in the tree, the entry chosen in the tree selects its
// row when the row is shown. Opening an entry shows the open folder, closing it the closed one.
class CGridTreeLink : public QObject
{
    Q_OBJECT

  public:
    // Neither widget is owned; the link lives as a child of the grid.
    CGridTreeLink(CGridView *grid, QTreeWidget *tree);

    // Fills the tree anew through `load`, then selects the grid's focus row in it.
    void reloadTree(const std::function<void(QTreeWidget *)> &load);
    // The identifier of the tree's selected entry; 0 with none.
    int selectedTreeId() const;

  private:
    void gridRowChosen(int row);
    void treeEntryChosen(QTreeWidgetItem *item);

    CGridView *m_grid;
    QTreeWidget *m_tree;
};
