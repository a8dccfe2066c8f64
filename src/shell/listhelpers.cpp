/*
 * Keeps a grid's filtered rows, the buttons and row count that depend on them, and its column
 * proportions in step. ShowGridRow() adjusts utils.visibleRowCount as rows appear and vanish; the
 * button, selection and status helpers read that count instead of scanning the grid, so they
 * belong after the filter pass. The Add...Filter functions stand apart from this state and only
 * append to the list they are given.
 */
#include "shell/listhelpers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStringMatcher>
#include <QWidget>

#include "data/rowsearch.h"
#include "shell/datefield.h"
#include "shell/formhost.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"

void ShowGridRow(CTreeUtils &utils, CGridView *grid, int row, bool shown)
{
    CGridModel *model = grid->grid();
    if (row < 1 || row > model->dataRowCount())
        return;
    // Must be asked before setRowShown(), and counts only a real change: with 5 rows visible,
    // hiding one gives 4, and hiding the same one again leaves 4.
    if (model->isRowShown(row) != shown)
        utils.visibleRowCount += shown ? 1 : -1;
    model->setRowShown(row, shown);
}

bool GridRowContains(const CGridView *grid, int row, const QString &search)
{
    if (search.isEmpty())
        return true;
    // A search runs over every row in turn: the matcher is prepared once per search text, and
    // comparing without upper-cased copies keeps a pass over a million rows short.
    static QStringMatcher matcher;
    // The pattern of a new matcher is empty and `search` is not, so the first call prepares it
    // too. The matcher is shared by all grids without a lock, which ties this function to one
    // thread.
    if (matcher.pattern() != search)
        matcher = QStringMatcher(search, Qt::CaseInsensitive);
    const CGridModel *model = grid->grid();
    for (int c = 1; c < model->columnCount(); ++c) {
        if (matcher.indexIn(model->cellText(row, c)) >= 0)
            return true;
    }
    return false;
}

bool FilterGridRow(CTreeUtils &utils, CGridView *grid, int row, const QString &search)
{
    const bool matches = GridRowContains(grid, row, search);
    ShowGridRow(utils, grid, row, matches);
    return matches;
}

bool RowMatchesExcept(const CGridView *grid, int row, const QString &search,
                      const QString &excludedColumns)
{
    return RowMatchesExcept(grid->grid()->rowCells(row), search, excludedColumns);
}

void ShowButtonsForRows(const CTreeUtils &utils, QWidget *modify, QWidget *remove, QWidget *print)
{
    for (QWidget *button : {modify, remove, print})
        button->setVisible(utils.visibleRowCount > 0);
}

void SelectFirstVisibleRow(const CTreeUtils &utils, CGridView *grid)
{
    if (utils.visibleRowCount > 0)
        SelectGridRow(grid, grid->grid()->gridRowAt(0));
}

void SelectGridRow(CGridView *grid, int row)
{
    grid->selectGridRow(row);
}

void ShowFilteredRowCount(const CTreeUtils &utils, FormHost &host)
{
    host.ShowRowCount(utils.visibleRowCount);
}

void ScaleGridColumns(CTreeUtils &utils, CGridView *grid, int widthAfter, int widthBefore)
{
    const int columns = grid->grid()->columnCount();
    // State 1 means the reference widths are still to be taken. Later calls scale from those
    // stored widths and not from the current ones, so rounding does not add up over many resizes.
    if (utils.scaleState == 1) {
        // A grid without columns or width has no proportions to keep yet.
        if (widthBefore <= 0 || columns == 0)
            return;
        utils.columnWidths.clear();
        // A hidden column is stored as 0, which the loop below skips.
        for (int c = 0; c < columns; ++c)
            utils.columnWidths.append(grid->isColumnHidden(c) ? 0 : grid->columnWidth(c));
        utils.referenceWidth = widthBefore;
        utils.scaleState = 0;
    }
    for (int c = 0; c < columns && c < utils.columnWidths.size(); ++c) {
        // Multiplying first, in 64 bits, keeps the ratio from being cut to a whole number and the
        // product from overflowing: 120 of 800 becomes 120 * 1000 / 800 = 150 at width 1000.
        if (utils.columnWidths[c] > 0)
            grid->setColumnWidth(
                c, int(qint64(utils.columnWidths[c]) * widthAfter / utils.referenceWidth));
    }
}

void AddChosenFilter(QStringList &filters, const QString &format, const QComboBox *list)
{
    // Index 0 is the item that restricts nothing and -1 means no choice at all; neither is named.
    if (list->currentIndex() > 0)
        filters << format.arg(list->currentText());
}

void AddDateFilter(QStringList &filters, const QString &format, const CDateField *field)
{
    if (field->dateTime())
        filters << format.arg(field->text());
}

void AddTextFilter(QStringList &filters, const QString &format, const QString &text)
{
    if (!text.isEmpty())
        filters << format.arg(text);
}
