#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QtGlobal>

// A record's keyboard shortcut: the platform key code and the modifier bits (1 Shift, 2 Ctrl,
// 4 Alt), as SHORTCUT1 and SHORTCUT2 store them.
struct Citemkey
{
    int id = 0;
    quint16 modifiers = 0;
    quint16 key = 0;
};

// One entry per row of `table`, of every TYPE and with or without a shortcut, sorted by
// modifiers, then key (as unsigned 16-bit numbers).
std::vector<Citemkey> LoadShortcutKeys(const QString &table);
// The identifier of a record with that shortcut, if any; with several, whichever is met first.
std::optional<int> FindShortcutKey(const std::vector<Citemkey> &keys, quint16 modifiers,
                                   quint16 key);
