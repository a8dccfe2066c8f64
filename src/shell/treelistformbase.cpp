/*
 * Puts a tree below the list form's grid and leaves the pairing of the two to CGridTreeLink,
 * through which the selected identifier is read and the tree refilled.
 */
#include "shell/treelistformbase.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "shell/gridtreelink.h"
#include "shell/treeload.h"

// m_tree is declared before m_link, so the tree exists when the link receives it.
CTreeListFormBase::CTreeListFormBase(FormHost &host, QWidget *parent)
    : CListFormBase(host, parent), m_tree(new QTreeWidget),
      m_link(new CGridTreeLink(gridView(), m_tree))
{
    m_tree->setObjectName(QStringLiteral("tree"));
    m_tree->header()->hide();
    setLowerWidget(m_tree);
}

int CTreeListFormBase::selectedTreeId() const
{
    return m_link->selectedTreeId();
}

void CTreeListFormBase::reloadTree(const TableTreeSource &source)
{
    m_link->reloadTree([&source](QTreeWidget *tree) { LoadTableTree(source, tree); });
}
