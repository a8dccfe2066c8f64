#pragma once

#include <functional>

#include <QString>

// Takes the data file at `path` into use: opens the shared connection on it, upgrades its
// schema, records it in "NombreBase" and makes it the current data file. On failure throws
// CppSQLite3Exception with the connection closed, and the setting and the current file as they
// were.
void OpenDataFile(const QString &path);

// Makes the file at `target` while no data file is open; returns the message for the user when
// that fails (naming the files and the reason), else an empty text.
using DataFileWriter = std::function<QString(const QString &target)>;

// Leaves the data file in use and takes the one at `path` into use with OpenDataFile; `write`,
// when given, runs in between on `path` with the shared connection closed. Returns an empty text
// once `path` is in use; on failure the message for the user, naming the file and the reason,
// with the file used before open again and a file at `path` that did not exist before removed.
[[nodiscard]] QString SwitchDataFile(const QString &path, const DataFileWriter &write = {});

// Copies `source` to `target` byte for byte; `target` appears only once it is complete.
// Returns the message for the user when that fails, else an empty text.
[[nodiscard]] QString CopyDataFile(const QString &source, const QString &target);
