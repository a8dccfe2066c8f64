#pragma once

#include <QString>

#include "data/datetimetext.h"
#include "data/rowsearch.h"
#include "organizer/taskrow.h"

// The filters of the tasks panel; the defaults let every entry with stored dates through.
struct TaskFilter
{
    QString search;
    QString dateFrom = QString::fromLatin1(kOpenLowerBound);
    QString dateTo = QString::fromLatin1(kOpenUpperBound);
    int priority = -1; // -1 for all
    int kind = -1;     // -1 for all
    QString categoryPath;
    QString parentPath;
    double completedFrom = 0.0;
    double completedTo = 100.0;
};

// The panel's filters prepared once for a pass over the rows. A row passes all seven tests:
// search, category, parent, dates, completion, kind and priority. The category and parent tests
// admit the chosen path and the paths below it; the parent test thus shows the entries below the
// chosen one, not the chosen entry itself.
class TaskRowFilter
{
  public:
    TaskRowFilter() = default;
    explicit TaskRowFilter(const TaskFilter &filter);

    bool passes(const TaskRow &row) const;

  private:
    TaskFilter m_filter;
    RowSearch m_search;
    QString m_kindText;     // of the chosen kind; unused for all
    QString m_priorityText; // of the chosen priority; unused for all
};
