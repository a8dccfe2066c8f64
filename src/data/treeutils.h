#pragma once

#include <QList>

#include "data/lookuplist.h"

// The state a list form or search dialog keeps for its grid search, its column scaling and its
// lookups.
struct CTreeUtils
{
    int scaleState = 1; // 1 until the first column scaling
    int visibleRowCount = 0;
    QList<int> columnWidths; // recorded at the first scaling
    int referenceWidth = 0;  // grid width at the first scaling
    LookupList lookupList;
};
