#pragma once

#include <QString>

class CppSQLite3Exception;

// A database error as the user reads it: what happened and what to do, in plain words, then the
// technical text ("NAME[code]: detail") on a line of its own.
QString PlainDatabaseError(const CppSQLite3Exception &error);
