/*
 * Turns a stored task into the texts of one grid row and carries its unformatted dates along for
 * the date filter.
 */
#include "organizer/taskrow.h"

#include "data/codedvalues.h"
#include "data/datetimetext.h"
#include "data/formatamount.h"

TaskRow MakeTaskRow(const TaskRecord &task, const PathList &categoryPaths,
                    const PathList &entryPaths, const QDate &today)
{
    const QString parentPath =
        task.PARENT == 0 ? QString() : FindLookupText(entryPaths, task.PARENT);
    // The texts must follow the order of TaskColumn, because TaskRowFilter picks cells by those
    // indexes.
    return {{QString::number(task.ID), FindLookupText(categoryPaths, task.CATEGORY), parentPath,
             task.NAME, DateTimeShortText(task.START_DATE, today),
             DateTimeShortText(task.FINISH_DATE, today), PriorityText(task.PRIO),
             FormatAmount(task.COMPLETED, 2), TaskTypeText(task.TYPE), task.OBSERVATIONS},
            task.START_DATE,
            task.FINISH_DATE};
}
