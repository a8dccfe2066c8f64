#pragma once

#include "data/pathlist.h"
#include "data/tabletree.h"

class CTreeObj;

// The entries of TASKDATA as one tree of their own, by PARENT, labelled by NAME.

// Pictured by `pictures` (not owned).
TableTreeSource TaskTreeSource(const CTreeObj *pictures);
// Every entry's path: the names from the top level down, joined by "\".
PathList LoadEntryPaths();
