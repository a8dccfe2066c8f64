#include "organizer/categoryitems.h"

std::unique_ptr<CCategoryItem> CategoryItemForKind(int kind)
{
    switch (kind) {
    case ContactGroups:
        return std::make_unique<CContact>();
    case NoteGroups:
        return std::make_unique<CNoteFileCat>();
    case CalendarGroups:
        return std::make_unique<CCalendarCat>();
    }
    return nullptr;
}
