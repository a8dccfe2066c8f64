#pragma once

#include <QString>
#include <QStringList>

#include "data/treeutils.h"

class CDateField;
class CGridView;
class FormHost;
class QComboBox;
class QWidget;

// The search helpers of the list forms. The visible-row count they keep is the one in `utils`;
// rows are the grid's data rows (from 1).

// Shows or hides the row, keeping the count.
void ShowGridRow(CTreeUtils &utils, CGridView *grid, int row, bool shown);
// True when `search` is empty or a cell from column 1 on contains it, ignoring case.
bool GridRowContains(const CGridView *grid, int row, const QString &search);
// Shows the row when a cell from column 1 on contains `search` (ignoring case), else hides it,
// keeping the count; true when it matches.
bool FilterGridRow(CTreeUtils &utils, CGridView *grid, int row, const QString &search);
// True when `search` is empty or a column from 1 on whose number does not occur in
// `excludedColumns` contains it.
bool RowMatchesExcept(const CGridView *grid, int row, const QString &search,
                      const QString &excludedColumns);
// Shows the buttons while any row is visible, hides them otherwise.
void ShowButtonsForRows(const CTreeUtils &utils, QWidget *modify, QWidget *remove, QWidget *print);
void SelectFirstVisibleRow(const CTreeUtils &utils, CGridView *grid);
// Selects the whole row when it exists and is shown; otherwise nothing happens.
void SelectGridRow(CGridView *grid, int row);
void ShowFilteredRowCount(const CTreeUtils &utils, FormHost &host);
// Keeps the columns in the proportions they had at the grid's first scaling.
void ScaleGridColumns(CTreeUtils &utils, CGridView *grid, int widthAfter, int widthBefore);

// The filters a printed list names in its heading. Each appends `format` (holding one "%1")
// with the filter's choice to `filters`, only while the filter narrows the list.
// A drop-down list whose first item ("All") is not the chosen one: its text.
void AddChosenFilter(QStringList &filters, const QString &format, const QComboBox *list);
// A date field holding a valid date: its text.
void AddDateFilter(QStringList &filters, const QString &format, const CDateField *field);
// A text that is not empty (a picker's path).
void AddTextFilter(QStringList &filters, const QString &format, const QString &text);
