#include "organizer/taskfilter.h"

#include <QByteArrayView>

#include "data/appvalues.h"
#include "data/codedvalues.h"
#include "data/pathmatch.h"

namespace {

// "Category", "Parent", "From", "To" and "Prio" are left to their own tests.
constexpr char kUnsearchedColumns[] = "1;2;4;5;6";

// The completion cell read back with the separators it was written with; it is read once per
// row of every pass, so without building a string.
double completionOf(const QString &cell)
{
    char plain[64];
    qsizetype length = 0;
    for (const QChar c : cell) {
        if (c == App().thousandsSeparator)
            continue;
        const char16_t unit = c == App().decimalSeparator ? u'.' : c.unicode();
        if (length == qsizetype(sizeof plain) || unit > 127)
            return 0.0;
        plain[length++] = char(unit);
    }
    return QByteArrayView(plain, length).toDouble();
}

bool codeMatches(int code, const QString &cell, const QString &codeText)
{
    return code == -1 || cell == codeText;
}

} // namespace

TaskRowFilter::TaskRowFilter(const TaskFilter &filter)
    : m_filter(filter), m_search(filter.search, QString::fromLatin1(kUnsearchedColumns)),
      m_kindText(TaskTypeText(filter.kind)), m_priorityText(PriorityText(filter.priority))
{
}

bool TaskRowFilter::passes(const TaskRow &row) const
{
    const QStringList &cells = row.cells;
    if (!m_search.matches(cells) ||
        !PathMatches(cells.value(TaskColumn::Category), m_filter.categoryPath) ||
        !PathMatches(cells.value(TaskColumn::Parent), m_filter.parentPath) ||
        !TextRangeTest(m_filter.dateFrom, m_filter.dateTo, row.finishDate, row.startDate))
        return false;
    const double completed = completionOf(cells.value(TaskColumn::Comp));
    return completed >= m_filter.completedFrom && completed <= m_filter.completedTo &&
           codeMatches(m_filter.kind, cells.value(TaskColumn::Type), m_kindText) &&
           codeMatches(m_filter.priority, cells.value(TaskColumn::Prio), m_priorityText);
}
