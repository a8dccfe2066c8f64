/*
 * Lays a grid out on paper. The constructor fixes the heading lines and the columns to print,
 * while rows, texts and column widths are read from the grid at print time, so the grid must
 * outlive this object. Page counting and drawing both take their sizes from metricsFor, which
 * keeps the page numbers in step with what is drawn. One painter serves the whole run, and each
 * page sets the pens and fonts it needs again.
 */
#include "shell/gridprinter.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>

#include "shell/firstlinedelegate.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"

namespace {

constexpr double kCellPadding = 0.3; // of the row height, left and right of a cell's text
constexpr double kRowSpacing = 1.5;  // row height over the font's line height

QFont tableFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(9);
    return font;
}

} // namespace

struct CGridPrinter::PageMetrics
{
    QRectF body; // below the heading
    QRectF heading;
    double rowHeight = 0;
    int rowsPerPage = 1;
    QList<double> columnWidths;
};

CGridPrinter::CGridPrinter(const CGridView *grid, PrintHeading heading)
    : m_grid(grid), m_heading(heading.lines())
{
    // The counter is a visual position, which logicalIndex turns into the model's column, so the
    // list follows the order on screen even where sections were moved.
    for (int logical = 0; logical < grid->grid()->columnCount(); ++logical) {
        const int c = grid->horizontalHeader()->logicalIndex(logical);
        if (!grid->isColumnHidden(c) && grid->columnWidth(c) > 0)
            m_columns.append(c);
    }
}

CGridPrinter::PageMetrics CGridPrinter::metricsFor(QPrinter *printer) const
{
    PageMetrics m;
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    // Measured against the printer, so the 9-point font's height comes out in the printer's
    // pixels, like the page rectangle.
    m.rowHeight = QFontMetricsF(tableFont(), printer).height() * kRowSpacing;
    // The heading's lines, and half a row between them and the table.
    const double heading = m_heading.isEmpty() ? 0 : (m_heading.size() + 0.5) * m.rowHeight;
    m.heading = QRectF(0, 0, page.width(), heading);
    // With 3 heading lines the table starts 3.5 row heights down. A body 40.6 row heights tall
    // then holds 38 data rows; a body too short for any still counts 1, which keeps pageCount from
    // dividing by zero.
    m.body = QRectF(0, heading, page.width(), page.height() - heading);
    // One row height for the header, one for the page number at the foot.
    m.rowsPerPage = std::max(1, int(m.body.height() / m.rowHeight) - 2);
    double total = 0;
    for (int c : m_columns)
        total += m_grid->columnWidth(c);
    // Screen widths of 100 and 300 on a body 2000 wide become 500 and 1500. A column hidden since
    // construction reports width 0; the test covers the case where that is true of them all.
    for (int c : m_columns)
        m.columnWidths.append(total > 0 ? m_grid->columnWidth(c) * m.body.width() / total : 0);
    return m;
}

// Rounds up: at 38 rows a page, 76 rows give 113 / 38 = 2 pages and 77 give 114 / 38 = 3. An empty
// grid still has one page, with its heading and header.
int CGridPrinter::pageCount(QPrinter *printer) const
{
    const int rows = m_grid->grid()->shownRowCount();
    const int perPage = metricsFor(printer).rowsPerPage;
    return std::max(1, (rows + perPage - 1) / perPage);
}

bool CGridPrinter::print(QPrinter *printer) const
{
    const int first = printer->fromPage() > 0 ? printer->fromPage() : 1;
    const int last = printer->toPage() > 0 ? printer->toPage() : pageCount(printer);
    return printPages(printer, first, last);
}

bool CGridPrinter::printPages(QPrinter *printer, int first, int last) const
{
    const PageMetrics metrics = metricsFor(printer);
    const int pages = pageCount(printer);
    first = std::max(first, 1);
    last = std::min(last, pages);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    for (int page = first; page <= last; ++page) {
        // Beginning the painter has already opened the first page, so only the later ones ask for
        // a new one.
        if (page > first)
            printer->newPage();
        paintPage(painter, metrics, page, pages);
    }
    return painter.end();
}

void CGridPrinter::paintPage(QPainter &painter, const PageMetrics &m, int page, int pages) const
{
    const CGridModel *model = m_grid->grid();
    QFont font = tableFont();
    QFont bold = font;
    bold.setBold(true);
    const double padding = m.rowHeight * kCellPadding;
    // Draws one table row for the header and the data rows alike, asking the two callbacks by
    // model column. Texts are cut to the cell with the painter's current font, so the font must be
    // set before the call.
    const auto paintRow = [&](double top, auto textOf, auto alignmentOf) {
        double left = m.body.left();
        for (int i = 0; i < m_columns.size(); ++i) {
            const QRectF cell(left, top, m.columnWidths[i], m.rowHeight);
            const QRectF text = cell.adjusted(padding, 0, -padding, 0);
            const QString shown = painter.fontMetrics().elidedText(
                FirstLineText(textOf(m_columns[i])), Qt::ElideRight, int(text.width()));
            painter.setPen(Qt::black);
            painter.drawText(text, int(alignmentOf(m_columns[i])), shown);
            painter.setPen(QPen(Qt::gray, 0));
            painter.drawRect(cell);
            left += m.columnWidths[i];
        }
    };

    paintHeading(painter, m);
    painter.setFont(bold);
    painter.fillRect(QRectF(m.body.left(), m.body.top(), m.body.width(), m.rowHeight),
                     QColor(225, 225, 225));
    paintRow(
        m.body.top(), [&](int c) { return model->cellText(0, c); },
        [](int) { return Qt::AlignLeft | Qt::AlignVCenter; });

    painter.setFont(font);
    // Page 3 at 38 rows a page starts at shown row 76 and stops before 114, or earlier at the last
    // shown row.
    const int firstRow = (page - 1) * m.rowsPerPage;
    const int end = std::min(model->shownRowCount(), firstRow + m.rowsPerPage);
    for (int viewRow = firstRow; viewRow < end; ++viewRow) {
        // cellText wants the model's own row number, while the index for the alignment below takes
        // the shown row. The 1 added to the position leaves room for the header.
        const int row = model->gridRowAt(viewRow);
        const double top = m.body.top() + (viewRow - firstRow + 1) * m.rowHeight;
        paintRow(
            top, [&](int c) { return model->cellText(row, c); },
            [&](int c) {
                return model->data(model->index(viewRow, c), Qt::TextAlignmentRole).toInt();
            });
    }
    painter.drawText(
        QRectF(m.body.left(), m.body.bottom() - m.rowHeight, m.body.width(), m.rowHeight),
        Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(page).arg(pages));
}

void CGridPrinter::paintHeading(QPainter &painter, const PageMetrics &m) const
{
    QFont font = tableFont();
    // The cell frames of the page before left the pen gray.
    painter.setPen(Qt::black);
    for (int i = 0; i < m_heading.size(); ++i) {
        // The title stands out; the lines below it tell where the rows come from.
        font.setBold(i == 0);
        painter.setFont(font);
        const QRectF line(m.heading.left(), m.heading.top() + i * m.rowHeight, m.heading.width(),
                          m.rowHeight);
        painter.drawText(
            line, Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(m_heading[i], Qt::ElideRight, int(line.width())));
    }
}
