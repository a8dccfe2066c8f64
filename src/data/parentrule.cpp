/*
 * Tests the parent picked for a record and stops at the first fault, so the table is consulted
 * only when the choice itself holds none.
 */
#include "data/parentrule.h"

#include "data/descendant.h"

std::optional<QString> ParentChoiceFault(const QString &table, const ParentChoice &choice)
{
    if (choice.root)
        return std::nullopt;
    if (choice.pickerText.isEmpty())
        return QStringLiteral("The parent is missing");
    // A new record has id 0, which must not count as equal to a parentId of 0.
    if (choice.editedId != 0 && choice.parentId == choice.editedId)
        return QStringLiteral("The parent cannot be the same item");
    if (IsDescendant(table, choice.parentId, choice.editedId))
        return QStringLiteral("The parent cannot be below the item itself");
    return std::nullopt;
}
