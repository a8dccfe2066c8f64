#pragma once

#include <memory>

#include <QLockFile>
#include <QString>

// What trying to lock a data file came to. `lock` holds the lock while the file is in use; it is
// empty when another running Ledgora holds the file (`heldElsewhere`), and also where no lock
// can be made beside the file (a folder that may not be written), which leaves the file free.
struct DataFileLock
{
    std::unique_ptr<QLockFile> lock;
    bool heldElsewhere = false;
};

// Takes the lock of `dataFile`: a file "NAME.lock" beside it, kept for as long as the program
// uses the data file. A lock left behind by a program that has ended is taken over.
DataFileLock LockDataFile(const QString &dataFile);
