#pragma once

#include <QString>

#include "data/cppsqlite3.h"

// The one process-wide connection to the data file.
CppSQLite3DB &SharedDb();

// The identifier the next record of `table` receives: the highest ID in use plus 1.
int NextTableId(const QString &table);
int NextTableId(CppSQLite3DB &db, const QString &table);
