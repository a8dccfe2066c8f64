#pragma once

#include <optional>

#include <QString>

// The shortcut that the editor of an account or a category is about to save.
struct ShortcutChoice
{
    int editedId = 0; // 0 for a new record
    int key = 0;      // SHORTCUT1; 0 for no shortcut
    int modifiers = 0;
    int kind = 0; // the category TYPE whose records share the keys; 0 for a table without kinds
};

// "The shortcut is already used by <full path>" when another record of `table` (of the same
// kind) has the shortcut already: a key reaches only one record. A record may keep a shortcut
// that it has stored, even one it shares. Database errors pass unchanged.
std::optional<QString> ShortcutChoiceFault(const QString &table, const ShortcutChoice &choice);
