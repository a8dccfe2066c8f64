#pragma once

#include <functional>

#include <QString>

#include "data/cppsqlite3.h"

// The one process-wide connection to the data file.
CppSQLite3DB &SharedDb();

// The identifier the next record of `table` receives: the highest ID in use plus 1. Throws the
// layer's error "no identifier is left in TABLE" when that would pass 2147483647.
int NextTableId(const QString &table);
int NextTableId(CppSQLite3DB &db, const QString &table);
// The first of `count` identifiers that follow the highest in use, with the same error when
// the last of them would pass 2147483647.
int NextTableIds(const QString &table, int count);

// Takes the next identifier of `table` and runs `insert` with it, both in one write
// transaction that no other writer can enter between them; returns the identifier.
int InsertWithNextId(const QString &table, const std::function<void(int id)> &insert);

// True when every integer read so far from the cursor's current row of `table` fits 32 bits.
// Otherwise the row is a data error: it is noted on the connection as left out ("ACCOUNTS row
// 7: PARENT out of range") and the caller skips it. The cursor must have an ID column.
bool RowInRange(const CppSQLite3Query &row, const QString &table, CppSQLite3DB &db = SharedDb());
