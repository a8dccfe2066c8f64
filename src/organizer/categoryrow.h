#pragma once

#include <QStringList>

#include "data/lookuplist.h"
#include "organizer/categoryrecord.h"

// The columns of the category grid.
namespace CategoryColumn {
enum : int { Id, Parent, Description, Shortcut, Observations, Count };
}

// A category's grid cells; "Parent" is the parent's description from `descriptions`, empty at
// the top level or for a parent the list lacks.
QStringList CategoryCells(const CategoryRecord &category, const LookupList &descriptions);
