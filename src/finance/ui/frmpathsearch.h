#pragma once

#include <QDialog>

#include "data/tabletree.h"
#include "data/treeutils.h"

class CGridTreeLink;
class CGridView;
class CTreePicker;
class QLineEdit;
class QTreeWidget;

// The "Search" dialog of a picker: every item of a hierarchy with its full path in a grid that a
// typed text narrows, the same items as a tree beside it, and on "&OK" the chosen item selected
// in the picker. The accounts and the categories each have their own kind of it.
class CFrmPathSearch : public QDialog
{
    Q_OBJECT

  public:
    // `target` receives the choice on "&OK"; it must outlive the dialog.
    CFrmPathSearch(CTreePicker &target, QWidget *parent);

    void accept() override;

    CGridView *gridView() const { return m_grid; }
    QLineEdit *searchField() const { return m_search; }
    QTreeWidget *tree() const { return m_tree; }

  protected:
    // Fills the grid with `rows` (identifier, name, path) under the name column's `nameHeader`,
    // the tree from `source`, and selects the first item in both.
    void load(const QString &nameHeader, const QList<QStringList> &rows,
              const TableTreeSource &source);

  private:
    void applySearch();
    void focusRowChanged(int row);

    CTreePicker &m_target;
    CTreeUtils m_utils;
    QLineEdit *m_search;
    CGridView *m_grid;
    QTreeWidget *m_tree;
    CGridTreeLink *m_link;
    int m_focusId = 0;
    bool m_searching = false;
};
