/*
 * Lets the user find an item by typing and hands its identifier to a picker. A subclass calls load
 * to fill grid and tree, which m_link ties together. From then on m_focusId follows the focused
 * grid row through focusRowChanged, and accept passes it to the picker. During a search
 * m_searching holds m_focusId still.
 */
#include "finance/ui/frmpathsearch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "finance/pathsearchrows.h"
#include "shell/buttonstyle.h"
#include "shell/gridmodel.h"
#include "shell/gridstyle.h"
#include "shell/gridtreelink.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"
#include "shell/stylebackground.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

namespace {

// Each half is wide enough for the name and path columns beside a vertical scroll bar.
constexpr QSize kDialogSize(840, 440);
// Together 380 pixels, out of at most 420 for each half of the dialog.
constexpr int kNameWidth = 80;
constexpr int kPathWidth = 300;

} // namespace

CFrmPathSearch::CFrmPathSearch(CTreePicker &target, QWidget *parent)
    : QDialog(parent), m_target(target), m_search(new QLineEdit), m_grid(new CGridView),
      m_tree(new QTreeWidget), m_link(new CGridTreeLink(m_grid, m_tree))
{
    setWindowTitle(tr("Search"));
    setFixedSize(kDialogSize);
    PaintStyleBackground(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_tree->setObjectName(QStringLiteral("tree"));
    m_tree->header()->hide();
    auto *ok = new QPushButton(tr("&OK"));
    auto *cancel = new QPushButton(tr("&Cancel"));
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ok->setDefault(true);
    StyleOkCancelButtons(ok, cancel);
    InitStyledGrid(m_grid);

    auto *searchLabel = new QLabel(tr("&Search:"));
    searchLabel->setBuddy(m_search);
    auto *top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(m_search, 1);
    auto *lists = new QHBoxLayout;
    lists->addWidget(m_grid, 1);
    lists->addWidget(m_tree, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &CFrmPathSearch::applySearch);
    connect(m_grid, &CGridView::focusRowChanged, this, &CFrmPathSearch::focusRowChanged);
    connect(ok, &QPushButton::clicked, this, &CFrmPathSearch::accept);
    connect(cancel, &QPushButton::clicked, this, &CFrmPathSearch::reject);
}

void CFrmPathSearch::load(const QString &nameHeader, const QList<QStringList> &rows,
                          const TableTreeSource &source)
{
    m_grid->setColumns({tr("Id"), nameHeader, tr("Dirección Completa")},
                       {0, kNameWidth, kPathWidth});
    {
        CGridModel::Batch batch(*m_grid->grid());
        for (const QStringList &row : rows)
            m_grid->grid()->appendRow(row);
    }
    // Counted after the batch has closed and before the first row is selected, because the helpers
    // that show and select rows work with m_utils.
    m_utils.visibleRowCount = m_grid->grid()->shownRowCount();
    m_link->reloadTree([&source](QTreeWidget *tree) { LoadTableTree(source, tree); });
    SelectFirstVisibleRow(m_utils, m_grid);
}

void CFrmPathSearch::focusRowChanged(int row)
{
    // Data rows start at 1, so row 0 or less names no item and leaves the last choice in place.
    // Focus changes caused by hiding rows are ignored too.
    if (!m_searching && row > 0)
        m_focusId = m_grid->grid()->cellText(row, PathSearchRows::Id).toInt();
}

void CFrmPathSearch::applySearch()
{
    // Hiding rows resets the grid's view; the row that had the focus keeps it, shown or not.
    m_searching = true;
    {
        CGridModel::Batch batch(*m_grid->grid());
        for (int row = 1; row <= m_grid->grid()->dataRowCount(); ++row)
            ShowGridRow(m_utils, m_grid, row,
                        RowMatchesExcept(m_grid, row, m_search->text(), QString()));
    }
    // Finds the row by identifier and selects it while m_searching is still set, so that this
    // selection cannot change m_focusId either.
    m_grid->selectGridRow(m_grid->findRowById(m_focusId));
    m_searching = false;
}

void CFrmPathSearch::accept()
{
    // 0 means no row has had the focus, and the picker then keeps its selection. Otherwise the
    // remembered item is chosen even if the search text has hidden its row.
    if (m_focusId != 0)
        m_target.selectItemById(m_focusId);
    QDialog::accept();
}
