#pragma once

#include <QString>
#include <QStringList>

#include "data/pathlist.h"
#include "organizer/noterecord.h"

// The columns of the notes grid.
namespace NoteColumn {
enum : int { Id, Name, Category, Observations, Count };
}

// A note's grid cells; the category shows its full path from `categoryPaths`.
QStringList NoteCells(const NoteRecord &note, const PathList &categoryPaths);
