#include "shell/columntree.h"

#include <QHeaderView>

CColumnTree::CColumnTree(const QString &textHeader, int textWidth, const QString &valueHeader,
                         int valueWidth, QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({textHeader, valueHeader});
    headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    header()->setStretchLastSection(false);
    setColumnWidth(0, textWidth);
    setColumnWidth(1, valueWidth);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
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
