/*
 * Lays out a note's texts in the order of NoteColumn.
 */
#include "organizer/noterow.h"

QStringList NoteCells(const NoteRecord &note, const PathList &categoryPaths)
{
    return {QString::number(note.ID), note.NAME, FindLookupText(categoryPaths, note.CATEGORY),
            note.OBSERVATIONS};
}
