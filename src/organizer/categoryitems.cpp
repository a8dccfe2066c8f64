/*
 * Maps a category kind to the item class of its trees and to its editor caption, both through one
 * table, and names the table and column those trees read. Both lookups go through findKind, so a
 * kind entered in the table is served by both at once.
 */
#include "organizer/categoryitems.h"

#include <algorithm>
#include <array>

namespace {

struct KindEntry
{
    int kind;
    std::unique_ptr<CCategoryItem> (*makeItem)();
    const char *editorCaption;
};

template <class Item> std::unique_ptr<CCategoryItem> makeItem()
{
    return std::make_unique<Item>();
}

// CTaskCat has no entry: CalendarGroups yields CCalendarCat here.
constexpr std::array kKinds{
    KindEntry{ContactGroups, makeItem<CContact>, "Contacts Category Information"},
    KindEntry{NoteGroups, makeItem<CNoteFileCat>, "Notes/Files Category Information"},
    KindEntry{CalendarGroups, makeItem<CCalendarCat>, "Notes/Files Category Information"},
};

const KindEntry *findKind(int kind)
{
    const auto it = std::find_if(kKinds.begin(), kKinds.end(),
                                 [kind](const KindEntry &entry) { return entry.kind == kind; });
    // A number without an entry gives null, which the callers turn into a null item and an empty
    // caption.
    return it == kKinds.end() ? nullptr : &*it;
}

} // namespace

std::unique_ptr<CCategoryItem> CategoryItemForKind(int kind)
{
    const KindEntry *entry = findKind(kind);
    return entry ? entry->makeItem() : nullptr;
}

QString CategoryEditorCaption(int kind)
{
    const KindEntry *entry = findKind(kind);
    return entry ? QString::fromLatin1(entry->editorCaption) : QString();
}

TableTreeSource CategoryTreeSource(int kind, const CCategoryItem *items)
{
    return {QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"), kind, items};
}
