#include "organizer/noterow.h"

#include "organizer/categoryrowfilter.h"

QStringList NoteCells(const NoteRecord &note, const LookupList &categoryPaths)
{
    return {QString::number(note.ID), note.NAME, FindLookupText(categoryPaths, note.CATEGORY),
            note.OBSERVATIONS};
}

bool NoteRowPasses(const QStringList &cells, const QString &categoryPath, const QString &search)
{
    return CategoryRowPasses(cells, NoteColumn::Category, categoryPath, search);
}
