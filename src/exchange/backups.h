#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

class CppSQLite3DB;

// One automatic copy of a data file, named after the moment it was made:
// "YYYY-MM-DD HH-MM-SS.db", with " (2)" and so on for a second copy within the same second.
struct BackupFile
{
    QString path;
    QDateTime made;
    int sequence = 1;
    qint64 size = 0;
};

// What making a backup came to: the new file, or the message for the user.
struct BackupOutcome
{
    QString path;
    QString failure;
};

// The folder that holds the backups of `dataFile` below `root`: root/NAME, NAME being the
// file's name without its extension.
QString BackupFolder(const QString &root, const QString &dataFile);

// The backups in `folder`, newest first; files of other names are left out.
std::vector<BackupFile> ListBackups(const QString &folder);

// Copies `dataFile`, open on `db`, into `folder` (made when missing) as of `now` with SQLite's
// online backup, a consistent copy while the file stays open; the copy appears only once it is
// complete. Then removes all but the newest `keep` backups (none when `keep` is 0 or less).
BackupOutcome MakeBackup(CppSQLite3DB &db, const QString &dataFile, const QString &folder,
                         const QDateTime &now, int keep);

// Whether `dataFile` has been written since the newest backup in `folder` was made of it; true
// when there is none.
bool ChangedSinceNewestBackup(const QString &dataFile, const QString &folder);

// The number of operations a backup holds; none when it cannot be read as a data file.
std::optional<qint64> BackupOperationCount(const QString &path);

// What the list of backups shows of one: when it was made, its size and its operations, and
// whether it can be brought back (a copy that cannot be read as a data file cannot).
struct BackupRow
{
    QString made;
    QString size;
    QString operations;
    bool readable = false;
};
BackupRow DescribeBackup(const BackupFile &backup);
