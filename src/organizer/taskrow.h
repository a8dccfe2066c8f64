#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/pathlist.h"
#include "organizer/taskrecord.h"

// The columns of the tasks grid.
namespace TaskColumn {
enum : int { Id, Category, Parent, Name, From, To, Prio, Comp, Type, Observations, Count };
}

// A task's grid cells with the stored dates, which the date filter compares in full while the
// "From" and "To" cells may show only the time.
struct TaskRow
{
    QStringList cells;
    QString startDate;
    QString finishDate;
};

// The category and parent cells show full paths from the two lists; a top-level entry has an
// empty parent cell. Dates of `today` show their time only. The completion uses the user's
// separators.
TaskRow MakeTaskRow(const TaskRecord &task, const PathList &categoryPaths,
                    const PathList &entryPaths, const QDate &today);
