/*
 * Checks what the organizer's editors hold and returns the first fault, with its message and the
 * field it belongs to. Every check returns at once, so the order of the checks decides which of
 * several faults is reported.
 */
#include "organizer/organizervalidation.h"

#include "data/pathmatch.h"

std::optional<OrganizerFault> FirstCategoryFault(const CategoryEditorInput &input)
{
    if (const auto fault = ParentChoiceFault(QStringLiteral("CONTACTSCAT"), input.parent))
        return OrganizerFault{*fault, OrganizerField::Parent};
    if (input.description.isEmpty())
        return OrganizerFault{QStringLiteral("The description is missing"),
                              OrganizerField::Description};
    if (const auto fault = ShortcutChoiceFault(QStringLiteral("CONTACTSCAT"), input.shortcut))
        return OrganizerFault{*fault, OrganizerField::Shortcut};
    // Tested last: with "A\B" as description and a shortcut already taken, the shortcut is
    // reported first.
    if (const auto fault = PathNameFault(input.description))
        return OrganizerFault{*fault, OrganizerField::Description};
    return std::nullopt;
}

std::optional<OrganizerFault> FirstFiledRecordFault(const QString &name,
                                                    const QString &categoryText)
{
    if (name.isEmpty())
        return OrganizerFault{QStringLiteral("The name is missing"), OrganizerField::Name};
    if (categoryText.isEmpty())
        return OrganizerFault{QStringLiteral("The category is missing"), OrganizerField::Category};
    return std::nullopt;
}

std::optional<OrganizerFault> FirstTaskFault(const TaskEditorInput &input)
{
    // Tasks share the name and category rules of contacts and notes; a fault found there is passed
    // on with its field, before the dates are looked at.
    if (const auto fault = FirstFiledRecordFault(input.name, input.categoryText))
        return fault;
    if (!input.startValid)
        return OrganizerFault{QStringLiteral("The date from is invalid"), OrganizerField::Start};
    if (!input.finishValid)
        return OrganizerFault{QStringLiteral("The date to is invalid"), OrganizerField::Finish};
    // An empty parent picker is no fault here: the entry goes to the top level.
    if (!input.parent.root && !input.parent.pickerText.isEmpty()) {
        // Reached only for a parent that was really picked, whereas FirstCategoryFault hands every
        // choice, an empty one included, to ParentChoiceFault.
        if (const auto fault = ParentChoiceFault(QStringLiteral("TASKDATA"), input.parent))
            return OrganizerFault{*fault, OrganizerField::Parent};
    }
    return std::nullopt;
}
