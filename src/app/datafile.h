#pragma once

#include <QString>

// Takes the data file at `path` into use: opens the shared connection on it, upgrades its
// schema, records it in "NombreBase" and makes it the current data file. On failure throws
// CppSQLite3Exception and leaves the setting and the current file as they were, with the
// connection back on the file used before (if any).
void OpenDataFile(const QString &path);
