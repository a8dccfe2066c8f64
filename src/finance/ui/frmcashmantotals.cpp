/*
 * Turns the rows shown in the data view into a tree of totals with a chart beside it. A change in
 * one of the four lists runs RecomputeStatistics, which counts the rows into m_totals; showTotals
 * then builds nodes from those totals and showTree mirrors them in the tree widget. The chart is
 * drawn from the same nodes, kept in m_nodes, at the place of the tree's current item. load and
 * setDataView come first: without a view a recompute does nothing.
 */
#include "finance/ui/frmcashmantotals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>

#include "data/appvalues.h"
#include "data/codedvalues.h"
#include "data/lookuplist.h"
#include "data/stringtable.h"
#include "finance/displaycurrency.h"
#include "finance/recomputestatistics.h"
#include "finance/statisticsoptions.h"
#include "finance/statschart.h"
#include "finance/ui/frmcashmanager.h"
#include "finance/ui/statschartview.h"
#include "shell/columntree.h"
#include "shell/stylebackground.h"
#include "shell/treeload.h"

namespace {

constexpr int kMargin = 8;
constexpr int kListsHeight = 26;
// 8 + 26 + 6 = 40 pixels from the top, which leaves a gap of 6 below the line of lists.
constexpr int kTreeTop = kMargin + kListsHeight + 6;
constexpr int kNarrowestLaidOutWidth = 300;
constexpr int kGroupTexts = 142; // "Total", "By year", "By Month"
constexpr int kLabelWidth = 180;
constexpr int kAmountWidth = 150;
constexpr int kClosedFolder = 10;
constexpr int kOpenFolder = 16;

// A list with nothing chosen has no current data, which reads as 0.
int valueOf(const QComboBox *list)
{
    return list->currentData().toInt();
}

// The item's position among its siblings, and its parents' before it.
std::vector<int> positionsOf(QTreeWidgetItem *item)
{
    // Walks up from the item and puts each position in front, so the path reads from the root
    // down: the second child of the first top-level item gives {0, 1}. A null item gives an empty
    // path.
    std::vector<int> path;
    for (; item; item = item->parent())
        path.insert(path.begin(), item->parent() ? item->parent()->indexOfChild(item)
                                                 : item->treeWidget()->indexOfTopLevelItem(item));
    return path;
}

} // namespace

CFrmCashManTotals::CFrmCashManTotals(QWidget *parent)
    : QWidget(parent), m_lists(new QWidget(this)), m_split(new QSplitter(this)),
      m_tree(new CColumnTree(tr("Agrupación"), kLabelWidth, tr("Importe"), kAmountWidth)),
      m_chart(new CStatsChartView)
{
    setObjectName(QStringLiteral("statistics"));
    PaintStyleBackground(this);
    // The layout must exist before the first addList, which fetches it back from m_lists.
    auto *line = new QHBoxLayout(m_lists);
    line->setContentsMargins(0, 0, 0, 0);
    m_group = addList(tr("&Group:"), "group");
    m_currency = addList(tr("&Currency:"), "currency");
    m_oper = addList(tr("&Oper:"), "oper");
    m_order = addList(tr("&Order:"), "order");
    m_showChart = new QCheckBox(tr("Show c&hart"), m_lists);
    m_showChart->setObjectName(QStringLiteral("showChart"));
    m_showChart->setChecked(true);
    line->addWidget(m_showChart);
    line->addStretch(1);
    m_tree->setObjectName(QStringLiteral("statsTree"));
    m_lists->setGeometry(kMargin, kMargin, 600, kListsHeight);
    // The chart takes what the tree leaves, and gives it back when hidden.
    m_split->addWidget(m_tree);
    m_split->addWidget(m_chart);
    m_split->setChildrenCollapsible(false);
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    m_split->move(kMargin, kTreeTop);
    // Only a drag of the divider emits this signal; the setSizes in fitTree does not, so the
    // automatic width never counts as the user's.
    connect(m_split, &QSplitter::splitterMoved, this, [this] { m_splitMoved = true; });

    // toggled fires for every change and moves the chart along, while clicked fires only for the
    // user. That is why setChartShown can tick the box without chartShownChanged being emitted.
    connect(m_showChart, &QCheckBox::toggled, m_chart, &QWidget::setVisible);
    connect(m_showChart, &QCheckBox::clicked, this, &CFrmCashManTotals::chartShownChanged);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CFrmCashManTotals::showChart);

    // The folder picture follows what the user does with an item.
    connect(m_tree, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem *item) { SetTreeItemPicture(item, kClosedFolder); });
    connect(m_tree, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem *item) { SetTreeItemPicture(item, kOpenFolder); });
}

QComboBox *CFrmCashManTotals::addList(const QString &label, const char *name)
{
    auto *list = new QComboBox(m_lists);
    list->setObjectName(QLatin1String(name));
    auto *text = new QLabel(label, m_lists);
    text->setBuddy(list);
    auto *line = static_cast<QHBoxLayout *>(m_lists->layout());
    line->addWidget(text);
    line->addWidget(list);
    line->addSpacing(kMargin);
    return list;
}

// Meant to run once: the entries are appended and the lists connected without clearing what an
// earlier call left.
void CFrmCashManTotals::load()
{
    m_accounts.Load();
    m_currencies.Load();
    // The group numbers start at 1, so the - 1 makes the first one load text 142.
    for (int group = StatisticsOptions::Total; group <= StatisticsOptions::ByMonth; ++group)
        m_group->addItem(LoadText(kGroupTexts + group - 1), group);
    std::vector<int> listed;
    for (const searchitem &currency : LoadLookupList(QStringLiteral("CURRENCIES"))) {
        m_currency->addItem(currency.text, currency.id);
        listed.push_back(currency.id);
    }
    for (int oper = StatisticsOptions::All; oper <= StatisticsOptions::Positives; ++oper)
        m_oper->addItem(StatsSignFilterText(oper), oper);
    for (int order = StatisticsOptions::AccPer; order <= StatisticsOptions::PerAcc; ++order)
        m_order->addItem(StatsOrderText(order), order);
    m_group->setCurrentIndex(0);
    // If the default is not among the listed currencies, findData gives -1 and the list stays
    // without a choice. The signals are connected only further down, so these first choices start
    // no recompute.
    m_currency->setCurrentIndex(m_currency->findData(DefaultDisplayCurrency(listed, m_currencies)));
    m_oper->setCurrentIndex(0);
    m_order->setCurrentIndex(0);
    // The order too: a new order is shown at once.
    for (QComboBox *list : {m_group, m_currency, m_oper, m_order})
        connect(list, &QComboBox::currentIndexChanged, this,
                &CFrmCashManTotals::RecomputeStatistics);
}

void CFrmCashManTotals::setDataView(const CFrmCashManager *view)
{
    m_view = view;
}

void CFrmCashManTotals::restyle()
{
    PaintStyleBackground(this);
    m_chart->restyle();
}

void CFrmCashManTotals::setChartShown(bool shown)
{
    m_showChart->setChecked(shown);
}

StatisticsOptions CFrmCashManTotals::chosenOptions() const
{
    StatisticsOptions options;
    options.group = valueOf(m_group);
    options.oper = valueOf(m_oper);
    options.order = valueOf(m_order);
    options.currency = valueOf(m_currency);
    options.decimalSeparator = App().decimalSeparator;
    options.thousandsSeparator = App().thousandsSeparator;
    return options;
}

// Starts from new totals each time, because group and sign are fixed when StatsTotals is built.
// Order and currency enter only later, in showTotals.
void CFrmCashManTotals::RecomputeStatistics()
{
    if (!m_view)
        return;
    const StatisticsOptions options = chosenOptions();
    m_totals = std::make_unique<StatsTotals>(m_accounts, m_currencies, options.group, options.oper);
    CountShownRecords(*m_totals, m_view->shownRecords(), m_view->filterAccount());
    showTotals();
}

void CFrmCashManTotals::countAppendedRow(const DailyInputRecord &record)
{
    // Before the first recompute there are no totals to add to, so all shown rows are counted
    // instead; the new row is already among them.
    if (!m_totals) {
        RecomputeStatistics();
        return;
    }
    m_totals->count(record, m_view->filterAccount());
    showTotals();
}

// Reads the options again rather than keeping those of the recompute; they agree because every
// change of a list recomputes the totals first.
void CFrmCashManTotals::showTotals()
{
    showTree(StatsTreeOf(*m_totals, m_accounts, chosenOptions(), m_currencies));
}

void CFrmCashManTotals::showTree(std::vector<StatsNode> nodes)
{
    // Taken as labels before the clear, which deletes the items; the same labels then find the
    // matching item in the new tree, if it is still there.
    const QStringList selected = TreeItemLabels(m_tree->currentItem());
    m_nodes = std::move(nodes);
    m_tree->setUpdatesEnabled(false);
    {
        // The pictures of a filled tree are the statistics' own, not the user's expand clicks;
        // the chart is drawn once, after the tree.
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
        addNodes(m_nodes);
        if (QTreeWidgetItem *again = TreeItemByLabels(m_tree, selected))
            m_tree->setCurrentItem(again);
    }
    // The start width, or wider when the labels with their indentation need it.
    m_tree->resizeColumnToContents(0);
    // Labels that need 150 pixels still get 180, and labels that need 240 get 240.
    m_tree->setColumnWidth(0, std::max(m_tree->columnWidth(0), kLabelWidth));
    m_tree->setUpdatesEnabled(true);
    fitTree();
    showChart();
}

void CFrmCashManTotals::fitTree()
{
    if (m_splitMoved)
        return;
    // With columns of 180 and 150, a scroll bar of 16 and a frame of 1 on each side, the tree
    // wants 348 pixels. A splitter 1000 wide grants them; one 600 wide limits the tree to 300.
    const int columns = m_tree->columnWidth(0) + m_tree->columnWidth(1) +
                        m_tree->verticalScrollBar()->sizeHint().width() + 2 * m_tree->frameWidth();
    const int width = std::min(columns, m_split->width() / 2);
    m_split->setSizes({width, m_split->width() - width});
}

void CFrmCashManTotals::showChart()
{
    // The positions found in the widget are valid in m_nodes only because addNodes adds one item
    // for each node in the same order. Keep the two in step.
    m_chart->showChart(StatsChartOf(m_nodes, positionsOf(m_tree->currentItem()), valueOf(m_group)),
                       m_currency->currentText());
}

// Depth first with a stack of its own: the accounts of a chain nest as deep as it is long.
void CFrmCashManTotals::addNodes(const std::vector<StatsNode> &nodes)
{
    // Holds the chain of items above the next node. After nodes at depths 0, 1 and 2, another at
    // depth 1 cuts it back to the first item, which becomes its parent.
    std::vector<QTreeWidgetItem *> atDepth;
    std::vector<QTreeWidgetItem *> expanded;
    VisitPreOrder(nodes, [&](const StatsNode &node, int depth) {
        atDepth.resize(size_t(depth));
        QTreeWidgetItem *item =
            m_tree->addEntry(depth == 0 ? nullptr : atDepth.back(), node.label, node.amount);
        item->setData(0, kTreeIdRole, node.account);
        SetTreeItemPicture(item, node.picture);
        atDepth.push_back(item);
        // Nodes at kOpenTreeDepth or deeper stay closed even when marked expanded. Expanding waits
        // until all items are in the tree.
        if (node.expanded && depth < kOpenTreeDepth)
            expanded.push_back(item);
    });
    for (QTreeWidgetItem *item : expanded)
        item->setExpanded(true);
}

void CFrmCashManTotals::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Below 300 pixels the children keep their last geometry.
    if (event->size().width() < kNarrowestLaidOutWidth)
        return;
    m_lists->resize(event->size().width() - 2 * kMargin, kListsHeight);
    // The left offset of 8 serves as right and bottom margin too: a page of 800 by 600 gives a
    // splitter of 784 by 552. It must be resized before fitTree, which divides its current width.
    m_split->resize(event->size().width() - 2 * m_split->x(),
                    event->size().height() - m_split->y() - m_split->x());
    fitTree();
}
