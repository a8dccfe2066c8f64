/*
 * Turns a category into the texts of its grid row, in the order of CategoryColumn; the two must
 * change together.
 */
#include "organizer/categoryrow.h"

#include "data/keynames.h"

QStringList CategoryCells(const CategoryRecord &category, const LookupList &descriptions)
{
    // PARENT 0 means the top level, so nothing is looked up.
    const QString parent =
        category.PARENT == 0 ? QString() : FindLookupText(descriptions, category.PARENT);
    return {QString::number(category.ID), parent, category.DESCRIPTION,
            ShortcutText(category.SHORTCUT1, category.SHORTCUT2), category.OBSERVATIONS};
}
