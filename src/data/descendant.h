#pragma once

#include <QString>

// True when record `candidate` of `table` lies below record `item`: following the `link` column
// (PARENT, or REFERENCE for currencies) up from `candidate` meets `item`. The walk ends at 0, at
// a record the table does not hold and at a record met a second time, so looping links end it
// too. A record is not below itself, and nothing lies below a new record (`item` 0). Reads every
// ID and link of the table in one query; database errors pass unchanged.
bool IsDescendant(const QString &table, int candidate, int item,
                  const QString &link = QStringLiteral("PARENT"));
