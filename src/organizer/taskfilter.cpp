#include "organizer/taskfilter.h"

#include "data/appvalues.h"
#include "data/codedvalues.h"
#include "data/pathmatch.h"
#include "data/rowsearch.h"

namespace {

// "Category", "Parent", "From", "To" and "Prio" are left to their own tests.
constexpr char kUnsearchedColumns[] = "1;2;4;5;6";

// The completion cell read back with the separators it was written with.
double completionOf(const QString &cell)
{
    QString plain = cell;
    plain.remove(App().thousandsSeparator);
    plain.replace(App().decimalSeparator, u'.');
    return plain.toDouble();
}

bool codeMatches(int code, const QString &cell, QString (*codeText)(int))
{
    return code == -1 || cell == codeText(code);
}

} // namespace

bool TaskRowPasses(const TaskFilter &filter, const TaskRow &row)
{
    const QStringList &cells = row.cells;
    const double completed = completionOf(cells.value(TaskColumn::Comp));
    return RowMatchesExcept(cells, filter.search, QString::fromLatin1(kUnsearchedColumns)) &&
           PathMatches(cells.value(TaskColumn::Category), filter.categoryPath) &&
           PathMatches(cells.value(TaskColumn::Parent), filter.parentPath) &&
           TextRangeTest(filter.dateFrom, filter.dateTo, row.finishDate, row.startDate) &&
           completed >= filter.completedFrom && completed <= filter.completedTo &&
           codeMatches(filter.kind, cells.value(TaskColumn::Type), TaskTypeText) &&
           codeMatches(filter.priority, cells.value(TaskColumn::Prio), PriorityText);
}
