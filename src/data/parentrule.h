#pragma once

#include <optional>

#include <QString>

// The parent that the editor of a hierarchy record (an account, a category) is about to save.
struct ParentChoice
{
    int editedId = 0; // 0 for a new record
    bool root = false;
    QString pickerText; // what the parent picker shows
    int parentId = 0;   // the record selected in the picker
};

// The message of the first fault of the choice, in the editors' order: a missing parent, the
// record itself, a record below it (which would take the record and its branch out of every
// tree). A ticked "&Root" has none. Reads `table` for the last check; errors pass unchanged.
std::optional<QString> ParentChoiceFault(const QString &table, const ParentChoice &choice);
