#pragma once

#include <QList>
#include <QStringList>

// The rows of the search dialogs: identifier, description and full path of every record of a
// hierarchy, in the table's order. An item whose parent is missing has its own description as
// its path. Database errors pass unchanged.
struct PathSearchRows
{
    enum Column { Id, Description, Path, ColumnCount };

    static QList<QStringList> accounts();
    // The categories of one kind (TYPE of CONTACTSCAT).
    static QList<QStringList> categories(int kind);
};
