#pragma once

#include <span>

#include <QString>
#include <QStringList>

class CppSQLite3DB;

// The declared tables of a data file and the upgrade that brings any file up to them.
namespace Schema {

enum ColumnType { Text = 0, Numeric = 1, Integer = 2, Float = 3 };

struct Column
{
    const char *name;
    ColumnType type;
    bool primaryKey = false;
};

struct Table
{
    const char *name;
    std::span<const Column> columns;
};

// The seven tables in upgrade order, their columns in declared order.
std::span<const Table> tables();

// Upper-cased names of the columns the table has now.
QStringList existingColumns(CppSQLite3DB &db, const QString &table);

// "TEXT", "NUMERIC", "INTEGER", "FLOAT"; empty for any other code.
QString columnTypeText(int code);

// The statement that creates `table` with all its declared columns.
QString createStatement(const Table &table);

} // namespace Schema

// Whether the open file is another program's: it has tables of its own but neither ACCOUNTS nor
// DAILYINPUT, so the upgrade would add every table to it.
bool IsForeignDataFile(CppSQLite3DB &db);

// True when the file has every declared table and column.
bool SchemaIsCurrent(CppSQLite3DB &db);

// Creates the missing tables and adds the missing declared columns, all in one transaction;
// leaves anything else alone. Throws CppSQLite3Exception on the first failing statement, and
// then the file stays as it was.
void EnsureSchema();
void EnsureSchema(CppSQLite3DB &db);
