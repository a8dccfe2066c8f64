#include "shell/columntree.h"

#include <QHeaderView>

CColumnTree::CColumnTree(const QString &textHeader, const QString &valueHeader, QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({textHeader, valueHeader});
    headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setUniformRowHeights(true);
}

QTreeWidgetItem *CColumnTree::addEntry(QTreeWidgetItem *parent, const QString &text,
                                       const QString &value)
{
    auto *item = new QTreeWidgetItem(QStringList{text, value});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}
