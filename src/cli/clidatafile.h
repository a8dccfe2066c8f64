#pragma once

#include <cstdio>

#include <QByteArray>

// Opens an existing data file read-only on the shared connection, so that nothing the tool
// does can change it. `path` is the name's bytes as the file system has them. A locked file is
// waited for up to 5 s, with a notice on `err` after 1 s. Never creates a file: a missing,
// unreadable or non-SQLite file, a SQLite file of another program (tables, but neither
// ACCOUNTS nor DAILYINPUT) and a failure of the connection throw CliError.
void OpenDataFileToRead(const QByteArray &path, std::FILE *err);

// Makes the open file read as the schema upgrade would leave it: an older edition's file is
// copied into memory and upgraded there, the file itself untouched. Throws CliError.
void ReadAsUpgraded(const QByteArray &path);
