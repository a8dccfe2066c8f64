/*
 * Sets up a table view over its own model and translates between two row numberings: the view
 * counts shown rows from 0, the grid functions count the header as 0 and data rows from 1. The
 * current index is the only record of the focus row; focusRow, focusId and focusRowChanged all
 * derive from it.
 */
#include "shell/gridview.h"

#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "shell/csvexport.h"
#include "shell/firstlinedelegate.h"
#include "shell/gridcsv.h"
#include "shell/gridmodel.h"

CGridView::CGridView(QWidget *parent) : QTableView(parent), m_model(new CGridModel(this))
{
    setModel(m_model);
    setObjectName(QStringLiteral("grid"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setItemDelegate(new CFirstLineDelegate(this));
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    // Fixed heights keep a million rows cheap: nothing is ever measured per row.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicatorClearable(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Connected after the indicator's first reset, so that reset sorts nothing. The click that
    // clears the indicator arrives as column -1.
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_model, &CGridModel::sort);

    auto *exportCsv = new QAction(tr("Export CSV..."), this);
    exportCsv->setObjectName(QStringLiteral("exportCsv"));
    connect(exportCsv, &QAction::triggered, this,
            [this] { ExportCsvAsked(GridCsvRecords(*this)); });
    addAction(exportCsv);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The selection model exists only since setModel, so this connection has to come after it.
    // Moving between cells of one row does not fire it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                emit focusRowChanged(current.isValid() ? m_model->gridRowAt(current.row()) : -1);
            });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        emit rowActivated(m_model->gridRowAt(index.row()));
    });
}

void CGridView::setColumns(const QStringList &headers, const QList<int> &widths)
{
    {
        // The new columns start in the stored order.
        const QSignalBlocker blocker(horizontalHeader());
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    m_model->setColumns(headers);
    for (int c = 0; c < headers.size(); ++c) {
        // A missing width counts as 0: three headers with widths 0 and 120 show only the second
        // column. A column hidden by an earlier call appears again when it now has a width.
        const int width = c < widths.size() ? widths[c] : 0;
        setColumnHidden(c, width == 0);
        if (width > 0)
            setColumnWidth(c, width);
    }
}

void CGridView::mousePressEvent(QMouseEvent *event)
{
    // The base class would drop the selection on a press outside the cells, so it sees only
    // presses on a cell.
    if (indexAt(event->position().toPoint()).isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    // Below the last row or beside the last column: the buttons still act on the selected row,
    // so it stays selected and in sight.
    setFocus(Qt::MouseFocusReason);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    event->accept();
}

int CGridView::focusRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->gridRowAt(current.row()) : -1;
}

int CGridView::focusId() const
{
    const int row = focusRow();
    // Text that is not a number also gives 0.
    return row > 0 ? m_model->cellText(row, 0).toInt() : 0;
}

void CGridView::selectGridRow(int row)
{
    const int viewRow = m_model->viewRowOf(row);
    if (viewRow < 0)
        return;
    // The row's first visible column is used, because the view does not scroll to a hidden cell.
    // The search stops at the last column even if that is hidden, which keeps the index valid.
    int column = 0;
    while (column < m_model->columnCount() - 1 && isColumnHidden(column))
        ++column;
    const QModelIndex target = m_model->index(viewRow, column);
    // Changing the current index also sends focusRowChanged when the row differs.
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    scrollTo(target);
}

// Walks the data rows in grid order, shown or not, and returns the first match. Texts are
// compared, so a cell "07" does not match 7.
int CGridView::findRowById(int id) const
{
    const QString text = QString::number(id);
    for (int r = 1; r <= m_model->dataRowCount(); ++r) {
        if (m_model->cellText(r, 0) == text)
            return r;
    }
    return -1;
}
