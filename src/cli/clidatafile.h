#pragma once

#include <QString>

// Opens an existing data file on the shared connection and upgrades its schema as the desktop
// program does. Never creates a file: a missing, unreadable or non-SQLite file throws CliError,
// and so does a failure of the connection.
void OpenExistingDataFile(const QString &path);
