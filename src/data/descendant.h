#pragma once

#include <QString>

// True when record `candidate` of `table` lies below record `item`: following PARENT links up
// from `candidate` meets `item`. The walk ends at the top level (PARENT 0), at a parent the table
// does not hold and at a record met a second time, so looping links end it too. A record is not
// below itself, and nothing lies below a new record (`item` 0). Reads every ID and PARENT of the
// table in one query; database errors pass unchanged.
bool IsDescendant(const QString &table, int candidate, int item);
