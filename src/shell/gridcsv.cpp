#include "shell/gridcsv.h"

#include <vector>

#include <QHeaderView>

#include "shell/gridmodel.h"
#include "shell/gridview.h"

namespace {

struct ShownColumn
{
    int column;
    bool right; // right-aligned: spaces on the left of a text only line its digits up
};

// The columns on screen from left to right; a width of 0 hides one, whether set or dragged.
std::vector<ShownColumn> visibleColumns(const CGridView &view)
{
    const QHeaderView *header = view.horizontalHeader();
    std::vector<ShownColumn> columns;
    for (int position = 0; position < header->count(); ++position) {
        const int column = header->logicalIndex(position);
        if (!view.isColumnHidden(column) && view.columnWidth(column) > 0)
            columns.push_back(
                {column, view.grid()->columnAlignment(column).testFlag(Qt::AlignRight)});
    }
    return columns;
}

QString withoutLeftPadding(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

} // namespace

CsvRecords GridCsvRecords(const CGridView &view)
{
    const CGridModel *grid = view.grid();
    return {grid->shownRowCount() + 1, [grid, columns = visibleColumns(view)](qsizetype index) {
                // Record 0 is the header, the grid's row 0.
                const int row = index == 0 ? 0 : grid->gridRowAt(int(index) - 1);
                QStringList cells;
                cells.reserve(qsizetype(columns.size()));
                for (const ShownColumn &shown : columns) {
                    const QString text = grid->cellText(row, shown.column);
                    cells << (shown.right ? withoutLeftPadding(text) : text);
                }
                return cells;
            }};
}
