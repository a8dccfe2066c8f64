/*
 * Reads the shortcuts of a table once into a sorted vector, so that a key press can be looked up
 * by binary search without a query. Loading and searching share sortKey, and the search gives
 * right answers only on a vector in that order, as LoadShortcutKeys returns it.
 */
#include "data/shortcutkeys.h"

#include <algorithm>
#include <utility>

#include "data/database.h"

namespace {

std::pair<quint16, quint16> sortKey(const Citemkey &entry)
{
    return {entry.modifiers, entry.key};
}

} // namespace

std::vector<Citemkey> LoadShortcutKeys(const QString &table)
{
    std::vector<Citemkey> keys;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT * FROM ") + table +
                                                 QStringLiteral(" ORDER BY SHORTCUT2, SHORTCUT1"));
    const int idColumn = query.fieldIndex("ID");
    const int keyColumn = query.fieldIndex("SHORTCUT1");
    const int modifiersColumn = query.fieldIndex("SHORTCUT2");
    for (; !query.eof(); query.nextRow()) {
        const Citemkey key{query.getIntField(idColumn), quint16(query.getIntField(modifiersColumn)),
                           quint16(query.getIntField(keyColumn))};
        // A row that RowInRange refuses gets no entry, so its shortcut finds nothing.
        if (RowInRange(query, table))
            keys.push_back(key);
    }
    // The engine orders the stored numbers; cut to 16 bits (a negative or an oversized value)
    // they may fall out of that order, and the binary search needs it.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Citemkey &a, const Citemkey &b) { return sortKey(a) < sortKey(b); });
    return keys;
}

// Rows without a shortcut are in the vector too, with key 0, so a search for key 0 and modifiers 0
// can return one of them.
std::optional<int> FindShortcutKey(const std::vector<Citemkey> &keys, quint16 modifiers,
                                   quint16 key)
{
    const std::pair<quint16, quint16> wanted{modifiers, key};
    const auto found =
        std::lower_bound(keys.begin(), keys.end(), wanted,
                         [](const Citemkey &entry, const auto &k) { return sortKey(entry) < k; });
    // lower_bound also returns a place on a miss: with (2, 65) and (2, 67) stored, a search for
    // (2, 66) stops at (2, 67), which this comparison turns down.
    if (found == keys.end() || sortKey(*found) != wanted)
        return std::nullopt;
    return found->id;
}
