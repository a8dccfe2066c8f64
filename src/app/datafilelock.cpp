#include "app/datafilelock.h"

#include <QLockFile>

DataFileLock LockDataFile(const QString &dataFile)
{
    auto lock = std::make_unique<QLockFile>(dataFile + QStringLiteral(".lock"));
    // Held as long as the file is open: only a lock whose program has ended is stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return {std::move(lock), false};
    return {nullptr, lock->error() == QLockFile::LockFailedError};
}
