#pragma once

#include <QString>

// The rows of a grid when they are kept elsewhere (records in memory): a cell's text is made only
// when it is asked for, so a grid of a million rows stores none of them. Its rows are numbered
// as the grid's (data rows from 1); a row it gains is appended before the grid appends its row.
class GridCellSource
{
  public:
    virtual ~GridCellSource() = default;

    virtual QString cellText(int row, int column) const = 0;
    // The grid is dropping its data row `row`: the rows after it move up by one number, here as
    // in the grid.
    virtual void removeRow(int row) = 0;
};
