#pragma once

#include "data/tabletree.h"
#include "shell/listformbase.h"

class CGridTreeLink;
class QTreeWidget;

// A list form of a hierarchy: the grid, and the same records as a tree below it, with both
// selections kept together. The screen fills the tree again after each change.
class CTreeListFormBase : public CListFormBase
{
    Q_OBJECT

  public:
    explicit CTreeListFormBase(FormHost &host, QWidget *parent = nullptr);

    // The record selected in the tree; 0 with none.
    int selectedTreeId() const;
    QTreeWidget *tree() const { return m_tree; }

  protected:
    // Fills the tree from `source` and selects the grid's focus row in it. Database errors
    // pass unchanged.
    void reloadTree(const TableTreeSource &source);

  private:
    QTreeWidget *m_tree;
    CGridTreeLink *m_link;
};
