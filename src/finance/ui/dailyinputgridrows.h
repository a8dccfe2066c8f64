#pragma once

#include "shell/gridcellsource.h"

class DailyInputCells;
class DailyInputTable;

// The Data view's grid rows: the table's records, each shown through its seven cells, made only
// when the grid asks for them. Grid row r is the record at position r - 1. Both must outlive it.
class DailyInputGridRows : public GridCellSource
{
  public:
    DailyInputGridRows(DailyInputTable &table, const DailyInputCells &cells);

    QString cellText(int row, int column) const override;
    void removeRow(int row) override;

  private:
    DailyInputTable &m_table;
    const DailyInputCells &m_cells;
};
