#pragma once

#include <functional>

#include <QString>

// Takes the data file at `path` into use: opens the shared connection on it, upgrades its
// schema, records it in "NombreBase" and first among the recent data files, and makes it the
// current data file. Another program's file
// is upgraded only when the user agrees; false, with the connection closed, when the user did
// not. On failure throws CppSQLite3Exception with the connection closed. Either way the setting
// and the current file stay as they were.
[[nodiscard]] bool OpenDataFile(const QString &path);

// Makes the file at `target` while no data file is open; returns the message for the user when
// that fails (naming the files and the reason), else an empty text.
using DataFileWriter = std::function<QString(const QString &target)>;

// How taking a data file into use ended.
struct SwitchOutcome
{
    enum Status {
        Opened,  // the file is in use now
        Refused, // the user kept Ledgora's tables out of another program's file
        Held,    // another Ledgora window has the file in use
        Failed,
    };
    Status status = Opened;
    QString message; // why the file is not in use, for the user; empty when it is
};

// Leaves the data file in use (backed up first) and takes the one at `path` into use with
// OpenDataFile, locked against a second window; `write`, when given, runs in between on `path`
// with the shared connection closed. On anything but Opened the file used before is open again,
// and a file at `path` that did not exist before is removed. A read-only file is announced.
[[nodiscard]] SwitchOutcome SwitchDataFile(const QString &path, const DataFileWriter &write = {});

// Closes the data file in use and lets other windows have it; no file is current afterwards.
void CloseDataFile();

// Copies `source` to `target` byte for byte; `target` appears only once it is complete.
// Returns the message for the user when that fails, else an empty text.
[[nodiscard]] QString CopyDataFile(const QString &source, const QString &target);
