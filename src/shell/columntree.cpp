#include "shell/columntree.h"

#include <vector>

#include <QAction>
#include <QHeaderView>

#include "exchange/csvfile.h"
#include "exchange/treecsv.h"
#include "shell/csvexport.h"

namespace {

void collectItems(const QTreeWidgetItem *item, int depth, std::vector<TreeCsvItem> &items)
{
    items.push_back({depth, item->text(0), item->text(1)});
    for (int i = 0; i < item->childCount(); ++i)
        collectItems(item->child(i), depth + 1, items);
}

// Every item as shown, collapsed or not.
CsvRecords csvRecordsOf(const QTreeWidget &tree)
{
    std::vector<TreeCsvItem> items;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        collectItems(tree.topLevelItem(i), 1, items);
    std::vector<QStringList> records =
        TreeCsvRecords(items, tree.headerItem()->text(0), tree.headerItem()->text(1));
    const qsizetype count = qsizetype(records.size());
    return {count, [records = std::move(records)](qsizetype i) { return records[size_t(i)]; }};
}

} // namespace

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

    auto *exportCsv = new QAction(tr("Export CSV..."), this);
    exportCsv->setObjectName(QStringLiteral("exportCsv"));
    connect(exportCsv, &QAction::triggered, this, [this] { ExportCsvAsked(csvRecordsOf(*this)); });
    addAction(exportCsv);
    setContextMenuPolicy(Qt::ActionsContextMenu);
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
