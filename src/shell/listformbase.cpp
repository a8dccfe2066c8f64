/*
 * Runs a list screen: filter lines, a grid and a column of command buttons. startView() takes the
 * columns from the derived screen, fills the grid through fillRows() and selects the first row;
 * after that a change of the search text runs applyFilter(), which puts each data row to
 * rowPasses(). m_utils carries the visible-row count between these steps, so code that shows,
 * hides or removes a row must keep it right before showCount() reads it. Editing and deleting act
 * on the grid's focus row, and layoutControls() places the controls again on every resize.
 */
#include "shell/listformbase.h"

#include <functional>

#include <QBoxLayout>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyle>

#include "data/appvalues.h"
#include "data/clock.h"
#include "data/stringtable.h"
#include "shell/buttonstyle.h"
#include "shell/formhost.h"
#include "shell/formlayout.h"
#include "shell/frmmensajebox.h"
#include "shell/gridmodel.h"
#include "shell/gridstyle.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"
#include "shell/printpreview.h"

namespace {

constexpr int kMargin = 8;
constexpr int kTopLineHeight = 26;
constexpr int kGridGap = 6; // between the filter lines and the grid
// The grid's width before the form has a size of its own.
constexpr int kStartGridWidth = 400;
constexpr QSize kButtonSize(96, 28);
constexpr int kButtonSpacing = 6;
constexpr int kConfirmCaption = 346;

QPushButton *commandButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->resize(kButtonSize);
    return button;
}

QHBoxLayout *newFilterLine(QVBoxLayout *lines)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    lines->addLayout(line);
    return line;
}

// A key that stands for a button acts only while the button is there to be clicked.
void clickIfShown(QPushButton *button)
{
    // click() ignores a disabled button by itself but would still run the command of a hidden one.
    if (!button->isHidden() && button->isEnabled())
        button->click();
}

} // namespace

// Members are built in the order of their declaration, so m_topLine has to stay declared before
// the layout and the search field that take it as their parent.
CListFormBase::CListFormBase(FormHost &host, QWidget *parent)
    : CFormBase(host, parent), m_topLine(new QWidget(this)),
      m_topLayout(new QVBoxLayout(m_topLine)), m_search(new QLineEdit(m_topLine)),
      m_grid(new CGridView(this)), m_add(commandButton(tr("&Add"), QStringLiteral("add"), this)),
      m_modify(commandButton(tr("&Modify"), QStringLiteral("modify"), this)),
      m_delete(commandButton(tr("&Delete"), QStringLiteral("delete"), this)),
      m_print(commandButton(tr("&Print"), QStringLiteral("print"), this))
{
    m_topLayout->setContentsMargins(0, 0, 0, 0);
    m_topLayout->setSpacing(0);
    auto *searchLabel = new QLabel(tr("&Search:"), m_topLine);
    searchLabel->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("search"));
    QHBoxLayout *first = filterLine(0);
    first->addWidget(searchLabel);
    first->addWidget(m_search, 1);

    // Until the first resize the controls stand where a form of 640 by 400 pixels has them.
    m_grid->setGeometry(kMargin, gridTop(), kStartGridWidth, 300);
    placeButtonsBelowFilters();
    resize(640, 400);

    connect(m_search, &QLineEdit::textChanged, this, &CListFormBase::applyFilter);
    connect(m_add, &QPushButton::clicked, this, &CListFormBase::addRecord);
    connect(m_modify, &QPushButton::clicked, this, &CListFormBase::modifyRecord);
    connect(m_delete, &QPushButton::clicked, this, &CListFormBase::deleteFocusRecord);
    connect(m_print, &QPushButton::clicked, this, &CListFormBase::printGrid);
    connect(m_grid, &CGridView::rowActivated, this, &CListFormBase::modifyRecord);
    addKeys();
}

void CListFormBase::addKeys()
{
    struct Key
    {
        QKeySequence sequence;
        QWidget *scope; // the key works while the focus is inside it
        std::function<void()> action;
    };
    // Qt tells Return on the main keyboard from Enter on the number pad, so both are listed.
    const Key keys[] = {
        {Qt::Key_Insert, this, [this] { clickIfShown(m_add); }},
        {Qt::Key_Return, m_grid, [this] { clickIfShown(m_modify); }},
        {Qt::Key_Enter, m_grid, [this] { clickIfShown(m_modify); }},
        {QKeySequence::Delete, m_grid, [this] { clickIfShown(m_delete); }},
        {QKeySequence::Find, this, [this] { m_search->setFocus(Qt::ShortcutFocusReason); }},
    };
    for (const Key &key : keys) {
        auto *shortcut = new QShortcut(key.sequence, key.scope);
        // The grid's keys need the focus on the grid itself, so Delete pressed in the search field
        // still edits the text there. The form's own keys work from any control inside it.
        shortcut->setContext(key.scope == this ? Qt::WidgetWithChildrenShortcut
                                               : Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, key.action);
    }
}

void CListFormBase::startView(int argument)
{
    m_argument = argument;
    InitStyledGrid(m_grid);
    const QList<GridColumn> cols = columns();
    QStringList headers;
    QList<int> widths;
    for (const GridColumn &column : cols) {
        headers << column.header;
        widths << column.width;
    }
    m_grid->setColumns(headers, widths);
    for (int c = 0; c < cols.size(); ++c) {
        m_grid->grid()->setColumnAlignment(c, cols[c].alignment);
        m_grid->grid()->setColumnSortKind(c, cols[c].sort);
    }
    m_grid->grid()->setSortValues([this](int row, int column) { return sortValue(row, column); });
    // The start widths share out the grid's inside width (less its frame and a scroll bar);
    // from then on the columns keep those proportions.
    int startWidths = 0;
    for (const GridColumn &column : cols)
        startWidths += column.width;
    const int inside = m_grid->width() - 2 * m_grid->frameWidth() -
                       m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The last argument below is the grid width for which the start widths would be right. With
    // start widths of 190 in a grid 400 wide and 380 inside, it is 190 * 400 / 380 = 200; going
    // from 200 to 400 doubles the columns to 380, the inside width. The product is taken in 64
    // bits so that it cannot overflow, and the test keeps a zero inside width out of the division.
    m_utils.scaleState = 1;
    if (startWidths > 0 && inside > 0)
        ScaleGridColumns(m_utils, m_grid, m_grid->width(),
                         int(qint64(startWidths) * m_grid->width() / inside));
    host().showProcessing();
    fillGrid();
    ShowFilteredRowCount(m_utils, host());
    StyleCommandButtons(m_add, m_modify, m_delete, m_print);
    ShowButtonsForRows(m_utils, m_modify, m_delete, m_print);
    SelectFirstVisibleRow(m_utils, m_grid);
}

void CListFormBase::fillGrid()
{
    {
        CGridModel::Batch batch(*m_grid->grid());
        m_grid->grid()->clearRows();
        fillRows();
    }
    // Read only after the batch's scope has closed, because the grid defers its index while the
    // batch is open.
    m_utils.visibleRowCount = m_grid->grid()->shownRowCount();
}

// The fill sets the count from the rows the grid shows by itself, so the filter pass has to follow
// to bring rows and count in line with the filters.
void CListFormBase::refillGrid()
{
    fillGrid();
    applyFilter();
}

void CListFormBase::restyle()
{
    CFormBase::restyle();
    RestyleGrid(m_grid);
    StyleCommandButtons(m_add, m_modify, m_delete, m_print);
}

bool CListFormBase::rowPasses(int row) const
{
    return GridRowContains(m_grid, row, m_search->text());
}

std::optional<double> CListFormBase::sortValue(int, int) const
{
    return std::nullopt;
}

// Judges the row by what takeFilterState() last read, so a caller runs that first, as
// applyFilter() and putRecordRow() do.
void CListFormBase::filterRow(int row)
{
    ShowGridRow(m_utils, m_grid, row, rowPasses(row));
}

void CListFormBase::applyFilter()
{
    // A pass ends by selecting the first visible row, while putRecordRow() still has to rewrite
    // the row that had the focus when the editor opened.
    if (m_busy)
        return;
    takeFilterState();
    {
        CGridModel::Batch batch(*m_grid->grid());
        // Row 0 holds the headers, so the data rows run from 1 up to and including dataRowCount().
        for (int row = 1; row <= m_grid->grid()->dataRowCount(); ++row)
            filterRow(row);
    }
    afterCountChange();
    filterApplied();
}

void CListFormBase::afterCountChange()
{
    SelectFirstVisibleRow(m_utils, m_grid);
    showCount();
}

void CListFormBase::showCount()
{
    ShowFilteredRowCount(m_utils, host());
    ShowButtonsForRows(m_utils, m_modify, m_delete, m_print);
}

void CListFormBase::putRecordRow(const QStringList &cells, bool isNew)
{
    CGridModel *model = m_grid->grid();
    // For a changed record this must still be the row the editor was opened on, so nothing may
    // move the focus before the save.
    int row = m_grid->focusRow();
    if (isNew) {
        row = model->appendRow(cells, false);
    } else {
        if (row < 1)
            return;
        for (int c = 0; c < cells.size(); ++c)
            model->setCellText(row, c, cells[c]);
    }
    takeFilterState();
    filterRow(row);
    // A new row is the last one, so it is selected if the filters let it through. An edited row
    // that stays shown elsewhere in the grid needs no selecting, as it has the focus already.
    if (row == model->dataRowCount() && model->isRowShown(row))
        SelectGridRow(m_grid, row);
    else if (!isNew && !model->isRowShown(row))
        // The view would hand the focus to a neighbour the user never chose, and "&Delete"
        // would take that one.
        m_grid->selectionModel()->clear();
    showCount();
}

void CListFormBase::addFilterControl(const QString &label, QWidget *control, int line)
{
    QHBoxLayout *row = filterLine(line);
    QLabel *text = label.isEmpty() ? nullptr : new QLabel(label, m_topLine);
    control->setParent(m_topLine);
    // Line 0 ends with "&Search:" and its field, the others with a stretch; a margin stands
    // between two controls, none at the end of a line.
    int at = line == 0 ? row->count() - 2 : row->count() - 1;
    if (line > 0 && at > 0)
        row->insertSpacing(at++, kMargin);
    if (text) {
        text->setBuddy(control);
        row->insertWidget(at++, text);
    }
    row->insertWidget(at++, control);
    if (line == 0)
        row->insertSpacing(at, kMargin);
    if (line > 0)
        layoutControls();
}

QHBoxLayout *CListFormBase::filterLine(int line)
{
    while (m_filterLines.size() <= line) {
        m_filterLines.append(newFilterLine(m_topLayout));
        if (m_filterLines.size() > 1)
            // Free space goes to a control that asks for it by its stretch, else to the end.
            m_filterLines.last()->addStretch();
    }
    return m_filterLines[line];
}

int CListFormBase::filtersBottom() const
{
    return kMargin + int(m_filterLines.size()) * kTopLineHeight;
}

int CListFormBase::bannerHeight() const
{
    // isHidden() rather than isVisible(): before the form is on screen isVisible() is false for
    // all its children, yet the banner already needs its room.
    if (!m_banner || m_banner->isHidden())
        return 0;
    const int width = this->width() - 2 * kMargin;
    return m_banner->hasHeightForWidth() ? m_banner->heightForWidth(width)
                                         : m_banner->sizeHint().height();
}

int CListFormBase::gridTop() const
{
    const int banner = bannerHeight();
    // One filter line without a banner gives 8 + 26 + 6 = 40; a banner 50 high adds 56 and gives
    // 96.
    return filtersBottom() + kGridGap + (banner > 0 ? banner + kGridGap : 0);
}

// Sets only the height and keeps each x. From a grid top of 40 the buttons stand at 40, 74, 108
// and 142, and a hidden button keeps its place in the column.
void CListFormBase::placeButtonsBelowFilters()
{
    int y = gridTop();
    for (QPushButton *button : {m_add, m_modify, m_delete, m_print}) {
        button->move(button->x(), y);
        y += kButtonSize.height() + kButtonSpacing;
    }
}

void CListFormBase::setLowerWidget(QWidget *widget)
{
    m_lower = widget;
    widget->setParent(this);
    layoutControls();
}

void CListFormBase::setBanner(QWidget *banner)
{
    m_banner = banner;
    banner->setParent(this);
    banner->installEventFilter(this);
    // Tab reaches its controls where they stand: after the filters, before the grid. Only
    // controls that take the focus can be ordered.
    const auto takesTab = [](const QWidget *w) { return bool(w->focusPolicy() & Qt::TabFocus); };
    // Walks back from the grid to the nearest control that takes Tab, the one the banner's
    // controls are to follow. Coming round to the grid again ends the walk when there is none.
    QWidget *before = m_grid->previousInFocusChain();
    while (before != m_grid && !takesTab(before))
        before = before->previousInFocusChain();
    // Collected first, because setTabOrder() rewires the very chain this loop walks along.
    QList<QWidget *> controls;
    for (QWidget *w = banner->nextInFocusChain(); banner->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if (takesTab(w))
            controls << w;
    }
    for (QWidget *control : controls) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
    layoutControls();
}

bool CListFormBase::eventFilter(QObject *watched, QEvent *event)
{
    // Shown, hidden, or given another text that needs another height.
    const QEvent::Type type = event->type();
    // The "ToParent" events also arrive when the banner is shown or hidden while the form itself
    // is not on screen, where plain Show and Hide would not.
    if (watched == m_banner && (type == QEvent::ShowToParent || type == QEvent::HideToParent ||
                                type == QEvent::LayoutRequest))
        layoutControls();
    return CFormBase::eventFilter(watched, event);
}

void CListFormBase::resizeEvent(QResizeEvent *event)
{
    CFormBase::resizeEvent(event);
    layoutControls();
}

void CListFormBase::layoutControls()
{
    // Taken before anything moves, as the columns are scaled at the end from this width to the new
    // one.
    const int gridWidthBefore = m_grid->width();
    if (const int banner = bannerHeight())
        m_banner->setGeometry(kMargin, filtersBottom() + kGridGap, width() - 2 * kMargin, banner);
    // Moves the top and keeps the bottom: a grid at 40 and 300 high whose top goes to 66 becomes
    // 300 + 40 - 66 = 274 high. LayoutFormWithButtons() is given no top, so the grid and the
    // buttons must stand at the right height before it runs.
    if (m_grid->y() != gridTop()) {
        m_grid->setGeometry(m_grid->x(), gridTop(), m_grid->width(),
                            m_grid->height() + m_grid->y() - gridTop());
        placeButtonsBelowFilters();
    }
    LayoutFormWithButtons(size(), m_grid, {m_add, m_modify, m_delete, m_print});
    if (m_lower) {
        const QRect area = m_grid->geometry();
        // An area 309 high gives the grid (309 - 8) / 2 = 150 and the lower widget 309 - 150 - 8 =
        // 151, so an odd pixel goes to the lower one.
        const int upper = (area.height() - kMargin) / 2;
        m_grid->setGeometry(area.x(), area.y(), area.width(), upper);
        m_lower->setGeometry(area.x(), area.y() + upper + kMargin, area.width(),
                             area.height() - upper - kMargin);
    }
    m_topLine->setGeometry(m_grid->x(), kMargin, m_grid->width(),
                           int(m_filterLines.size()) * kTopLineHeight);
    ScaleGridColumns(m_utils, m_grid, m_grid->width(), gridWidthBefore);
}

// An editRecord() override must not return before its editor has closed, since the flag drops on
// return and the callers go straight on to editorClosed().
void CListFormBase::editWhileBusy(int id)
{
    m_busy = true;
    // The flag drops even when a statement of the editor fails.
    const auto release = qScopeGuard([this] { m_busy = false; });
    editRecord(id);
}

void CListFormBase::addRecord()
{
    editWhileBusy(0);
    editorClosed(true);
}

void CListFormBase::modifyRecord()
{
    if (m_grid->focusRow() < 1)
        return;
    editWhileBusy(m_grid->focusId());
    editorClosed(false);
}

void CListFormBase::editorClosed(bool added)
{
    // After "&Modify" no pass runs, as it would move the selection from the edited row to the
    // first visible one.
    if (added)
        applyFilter();
}

void CListFormBase::deleteFocusRecord()
{
    const int row = m_grid->focusRow();
    if (row < 1)
        return;
    const int id = m_grid->focusId();
    const DeleteCheck check = deleteCheck(id);
    if (check.refused) {
        ShowMessageBox(check.message, QString(), 0);
        return;
    }
    const QString question = check.message.isEmpty() ? deleteQuestion() : check.message;
    if (ShowMessageBox(question, LoadText(kConfirmCaption), 1) == CFrmMensajeBox::kRefused)
        return;
    // The record goes before its row, so if this throws, the grid and the count stay as they were.
    deleteRecord(id);
    // Has to be asked while the row still exists. A row the filters hide is not in the count, so
    // removing it must not lower it.
    if (m_grid->grid()->isRowShown(row))
        --m_utils.visibleRowCount;
    m_grid->grid()->removeDataRow(row);
    afterCountChange();
    recordDeleted();
}

DeleteCheck CListFormBase::deleteCheck(int) const
{
    return {};
}

QStringList CListFormBase::activeFilters() const
{
    QStringList filters;
    AddTextFilter(filters, tr("Search: %1"), m_search->text());
    return filters;
}

void CListFormBase::printGrid()
{
    PrintHeading heading{host().screenTitle(), Clock::now(),
                         QFileInfo(App().currentDataFile).fileName(), activeFilters()};
    const CGridModel *model = m_grid->grid();
    // A negative column means the grid is unsorted. Row 0 gives the header text, so a descending
    // sort on a column headed "Name" adds "Sorted by Name, descending" after the filters.
    if (model->sortColumn() >= 0)
        heading.filters << (model->sortOrder() == Qt::AscendingOrder
                                ? tr("Sorted by %1")
                                : tr("Sorted by %1, descending"))
                               .arg(model->cellText(0, model->sortColumn()));
    StartGridPreview(host(), this, m_grid, m_utils.visibleRowCount, heading);
}
