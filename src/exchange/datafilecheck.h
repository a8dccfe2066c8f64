#pragma once

#include <QStringList>

class CppSQLite3DB;

// The checks of a data file, each finding one line naming the table and row it concerns.
// Database errors pass unchanged.

// SQLite's quick check of the file's structure; nothing when it is sound.
QStringList IntegrityFindings(CppSQLite3DB &db);
// The records' own faults, on a file with every declared table and column: parents that are
// missing, parents or currency references that form a loop, accounts naming a missing
// currency, operations naming a missing account, integers beyond 32 bits (the rows the program
// leaves out) and texts that are not UTF-8.
QStringList RecordFindings(CppSQLite3DB &db);
// Both, the structure first.
QStringList CheckDataFile(CppSQLite3DB &db);
