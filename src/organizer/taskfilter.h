#pragma once

#include <QString>

#include "data/datetimetext.h"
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

// Whether the row passes all seven tests: search, category, parent, dates, completion, kind
// and priority. The category and parent tests admit the chosen path and the paths below it;
// the parent test thus shows the entries below the chosen one, not the chosen entry itself.
bool TaskRowPasses(const TaskFilter &filter, const TaskRow &row);
