#include "shell/listformbase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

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
constexpr int kGridTop = kMargin + kTopLineHeight + 6;
// The grid's width before the form has a size of its own.
constexpr int kStartGridWidth = 400;
constexpr QSize kButtonSize(96, 28);
constexpr int kButtonSpacing = 6;
constexpr int kConfirmCaption = 346;

QPushButton *commandButton(const QString &text, const QString &name, int index, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->resize(kButtonSize);
    button->move(0, kGridTop + index * (kButtonSize.height() + kButtonSpacing));
    return button;
}

} // namespace

CListFormBase::CListFormBase(FormHost &host, QWidget *parent)
    : CFormBase(host, parent), m_topLine(new QWidget(this)),
      m_topLayout(new QHBoxLayout(m_topLine)), m_search(new QLineEdit(m_topLine)),
      m_grid(new CGridView(this)), m_add(commandButton(tr("&Add"), QStringLiteral("add"), 0, this)),
      m_modify(commandButton(tr("&Modify"), QStringLiteral("modify"), 1, this)),
      m_delete(commandButton(tr("&Delete"), QStringLiteral("delete"), 2, this)),
      m_print(commandButton(tr("&Print"), QStringLiteral("print"), 3, this))
{
    m_topLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchLabel = new QLabel(tr("&Search:"), m_topLine);
    searchLabel->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("search"));
    m_topLayout->addWidget(searchLabel);
    m_topLayout->addWidget(m_search, 1);

    // Until the first resize the controls stand where a form of 640 by 400 pixels has them.
    m_grid->setGeometry(kMargin, kGridTop, kStartGridWidth, 300);
    resize(640, 400);

    connect(m_search, &QLineEdit::textChanged, this, &CListFormBase::applyFilter);
    connect(m_add, &QPushButton::clicked, this, &CListFormBase::addRecord);
    connect(m_modify, &QPushButton::clicked, this, &CListFormBase::modifyRecord);
    connect(m_delete, &QPushButton::clicked, this, &CListFormBase::deleteFocusRecord);
    connect(m_print, &QPushButton::clicked, this, &CListFormBase::printGrid);
    connect(m_grid, &CGridView::rowActivated, this, &CListFormBase::modifyRecord);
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
    for (int c = 0; c < cols.size(); ++c)
        m_grid->grid()->setColumnAlignment(c, cols[c].alignment);
    // The start widths share out the grid's inside width (less its frame and a scroll bar);
    // from then on the columns keep those proportions.
    int startWidths = 0;
    for (const GridColumn &column : cols)
        startWidths += column.width;
    const int inside = m_grid->width() - 2 * m_grid->frameWidth() -
                       m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_utils.scaleState = 1;
    if (startWidths > 0 && inside > 0)
        ScaleGridColumns(m_utils, m_grid, m_grid->width(),
                         int(qint64(startWidths) * m_grid->width() / inside));
    {
        CGridModel::Batch batch(*m_grid->grid());
        fillRows();
    }
    m_utils.visibleRowCount = m_grid->grid()->shownRowCount();
    ShowFilteredRowCount(m_utils, host());
    StyleCommandButtons(m_add, m_modify, m_delete, m_print);
    ShowButtonsForRows(m_utils, m_modify, m_delete, m_print);
    SelectFirstVisibleRow(m_utils, m_grid);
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

void CListFormBase::filterRow(int row)
{
    ShowGridRow(m_utils, m_grid, row, rowPasses(row));
}

void CListFormBase::applyFilter()
{
    {
        CGridModel::Batch batch(*m_grid->grid());
        for (int row = 1; row <= m_grid->grid()->dataRowCount(); ++row)
            filterRow(row);
    }
    afterCountChange();
}

void CListFormBase::afterCountChange()
{
    SelectFirstVisibleRow(m_utils, m_grid);
    ShowFilteredRowCount(m_utils, host());
    ShowButtonsForRows(m_utils, m_modify, m_delete, m_print);
}

void CListFormBase::putRecordRow(const QStringList &cells, bool isNew)
{
    CGridModel *model = m_grid->grid();
    int row = m_grid->focusRow();
    if (isNew) {
        row = model->appendRow(cells, false);
    } else {
        if (row < 1)
            return;
        for (int c = 0; c < cells.size(); ++c)
            model->setCellText(row, c, cells[c]);
    }
    filterRow(row);
    if (row == model->dataRowCount() && model->isRowShown(row))
        SelectGridRow(m_grid, row);
    ShowFilteredRowCount(m_utils, host());
    ShowButtonsForRows(m_utils, m_modify, m_delete, m_print);
}

void CListFormBase::addFilterControl(const QString &label, QWidget *control)
{
    auto *text = new QLabel(label, m_topLine);
    text->setBuddy(control);
    control->setParent(m_topLine);
    const int before = m_topLayout->count() - 2; // in front of "&Search:" and its field
    m_topLayout->insertWidget(before, text);
    m_topLayout->insertWidget(before + 1, control);
    m_topLayout->insertSpacing(before + 2, kMargin);
}

void CListFormBase::setLowerWidget(QWidget *widget)
{
    m_lower = widget;
    widget->setParent(this);
    layoutControls();
}

void CListFormBase::resizeEvent(QResizeEvent *event)
{
    CFormBase::resizeEvent(event);
    layoutControls();
}

void CListFormBase::layoutControls()
{
    const int gridWidthBefore = m_grid->width();
    LayoutFormWithButtons(size(), m_grid, {m_add, m_modify, m_delete, m_print});
    if (m_lower) {
        const QRect area = m_grid->geometry();
        const int upper = (area.height() - kMargin) / 2;
        m_grid->setGeometry(area.x(), area.y(), area.width(), upper);
        m_lower->setGeometry(area.x(), area.y() + upper + kMargin, area.width(),
                             area.height() - upper - kMargin);
    }
    m_topLine->setGeometry(m_grid->x(), kMargin, m_grid->width(), kTopLineHeight);
    ScaleGridColumns(m_utils, m_grid, m_grid->width(), gridWidthBefore);
}

void CListFormBase::addRecord()
{
    editRecord(0);
    applyFilter();
}

void CListFormBase::modifyRecord()
{
    if (m_grid->focusRow() > 0)
        editRecord(m_grid->focusId());
}

void CListFormBase::deleteFocusRecord()
{
    const int row = m_grid->focusRow();
    if (row < 1)
        return;
    if (ShowMessageBox(deleteQuestion(), LoadText(kConfirmCaption), 1) == CFrmMensajeBox::kRefused)
        return;
    deleteRecord(m_grid->focusId());
    if (m_grid->grid()->isRowShown(row))
        --m_utils.visibleRowCount;
    m_grid->grid()->removeDataRow(row);
    afterCountChange();
    recordDeleted();
}

void CListFormBase::printGrid()
{
    StartGridPreview(host(), this, m_grid, m_utils.visibleRowCount);
}
