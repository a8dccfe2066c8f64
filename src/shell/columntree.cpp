/*
 * Sets up a two-column tree and gives it a context menu action that flattens it into CSV records.
 * addEntry builds the tree one item at a time, and the item it returns can be the parent of the
 * next call. On export csvRecordsOf walks the items as they stand then, notes each one's depth,
 * and passes the records on to ExportCsvAsked.
 */
#include "shell/columntree.h"

#include <vector>

#include <QAction>
#include <QHeaderView>

#include "exchange/csvfile.h"
#include "exchange/treecsv.h"
#include "shell/csvexport.h"

namespace {

// Every item as shown, collapsed or not, each before its children; with a stack of its own, as
// a chain of accounts nests as deep as it is long.
CsvRecords csvRecordsOf(const QTreeWidget &tree)
{
    std::vector<TreeCsvItem> items;
    struct Pending
    {
        const QTreeWidgetItem *item;
        int depth;
    };
    std::vector<Pending> pending;
    // Pushed last to first, so that the first comes off the stack first. With A holding B, and C
    // beside A, the stack starts as C, A; A comes off at depth 1 and pushes B, which comes off at
    // depth 2 before C at depth 1.
    for (int i = tree.topLevelItemCount() - 1; i >= 0; --i)
        pending.push_back({tree.topLevelItem(i), 1});
    while (!pending.empty()) {
        // A copy, because pop_back destroys the element and the pushes below may move the vector's
        // storage.
        const Pending next = pending.back();
        pending.pop_back();
        items.push_back({next.depth, next.item->text(0), next.item->text(1)});
        for (int i = next.item->childCount() - 1; i >= 0; --i)
            pending.push_back({next.item->child(i), next.depth + 1});
    }
    return TreeCsvRecords(std::move(items), tree.headerItem()->text(0), tree.headerItem()->text(1));
}

} // namespace

CColumnTree::CColumnTree(const QString &textHeader, int textWidth, const QString &valueHeader,
                         int valueWidth, QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({textHeader, valueHeader});
    headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Otherwise the value column would stretch to the edge and ignore valueWidth.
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
    // The alignment set on the header item does not reach the entries, so each gets its own.
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}
