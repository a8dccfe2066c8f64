/*
 * Translates the grid's one-based rows into positions in the table's records, for reading cells
 * and removing rows.
 */
#include "finance/ui/dailyinputgridrows.h"

#include "finance/dailyinputcells.h"
#include "finance/dailyinputtable.h"

DailyInputGridRows::DailyInputGridRows(DailyInputTable &table, const DailyInputCells &cells)
    : m_table(table), m_cells(cells)
{
}

QString DailyInputGridRows::cellText(int row, int column) const
{
    // Row 0 and rows past the end give empty text: with 3 records, rows 1 to 3 are read.
    if (row < 1 || size_t(row) > m_table.records().size())
        return QString();
    return m_cells.cell(m_table.records()[size_t(row - 1)], column);
}

void DailyInputGridRows::removeRow(int row)
{
    if (row >= 1)
        m_table.removeAt(size_t(row - 1));
}
