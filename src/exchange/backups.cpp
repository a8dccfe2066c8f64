/*
 * Keeps dated copies of a database in a folder per data file name and tells whether the data has
 * changed since the newest one. MakeBackup copies under a ".part" name, renames the finished copy,
 * notes in newest.stamp which backup goes with which state of the data file, and then prunes.
 * Pruning and the change test both read the folder through ListBackups and rely on its
 * newest-first order. ChangedSinceNewestBackup compares the noted state with a fresh one, so what
 * writeStamp writes and what it reads must keep the same layout.
 */
#include "exchange/backups.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "data/cppsqlite3.h"
#include "data/formatamount.h"
#include "data/plainerror.h"

namespace {

constexpr auto kNameFormat = "yyyy-MM-dd HH-mm-ss";
const QString kPartSuffix = QStringLiteral(".part");

const QRegularExpression &backupName()
{
    // Capture 1 is the time and capture 2 the sequence, empty for the first copy of a second. The
    // pattern must agree with kNameFormat and nameFor: a backup whose name does not match here is
    // neither listed nor pruned.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)(?: \\((\\d+)\\))?\\.db$"));
    return pattern;
}

QString nameFor(const QDateTime &made, int sequence)
{
    const QString stamp = made.toString(QLatin1String(kNameFormat));
    return sequence == 1 ? stamp + QStringLiteral(".db")
                         : QStringLiteral("%1 (%2).db").arg(stamp).arg(sequence);
}

// The name of `now` that no backup in `folder` has yet.
QString freePath(const QDir &folder, const QDateTime &now)
{
    // With "T.db" and "T (2).db" present for the same second T, the third try finds "T (3).db"
    // free.
    for (int sequence = 1;; ++sequence) {
        const QString path = folder.filePath(nameFor(now, sequence));
        if (!QFileInfo::exists(path))
            return path;
    }
}

void keepNewest(const QString &folder, int keep)
{
    const QDir dir(folder);
    // A copy cut short (the program ended while writing it) is never a backup.
    for (const QString &part : dir.entryList({QStringLiteral("*") + kPartSuffix}, QDir::Files))
        QFile::remove(dir.filePath(part));
    // Cut copies are cleared above even when pruning is off.
    if (keep <= 0)
        return;
    const std::vector<BackupFile> backups = ListBackups(folder);
    // With keep = 3 and five backups, indexes 3 and 4 go, the two oldest. keep is positive here,
    // so the conversion to size_t cannot wrap.
    for (size_t i = size_t(keep); i < backups.size(); ++i)
        QFile::remove(backups[i].path);
}

// Which backup was made of which state of the file, beside the backups.
QString stampPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("newest.stamp"));
}

// What changes whenever the file is written: SQLite's change counter in the header, which every
// commit raises, the size, and the write-ahead log that takes the commits of a file in WAL mode.
// File times alone are too coarse: a write in the same tick as a backup would look older.
QByteArray fileStamp(const QString &dataFile)
{
    constexpr qint64 kChangeCounterAt = 24;
    constexpr qint64 kChangeCounterSize = 4;
    QFile file(dataFile);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kChangeCounterAt))
        return QByteArray();
    const QFileInfo wal(dataFile + QStringLiteral("-wal"));
    // A counter of 42 in a file of 8192 bytes without a log gives "0000002a 8192 -1 0"; the -1
    // tells a missing log from an empty one. The text holds no line break, which the stamp file
    // needs to stay at two parts.
    return file.read(kChangeCounterSize).toHex() + ' ' + QByteArray::number(file.size()) + ' ' +
           QByteArray::number(wal.exists() ? wal.size() : -1) + ' ' +
           QByteArray::number(wal.exists() ? wal.lastModified().toMSecsSinceEpoch() : 0);
}

void writeStamp(const QString &folder, const QString &backup, const QString &dataFile)
{
    QFile stamp(stampPath(folder));
    // A stamp that cannot be opened is not reported, as the backup itself is already complete.
    // Without a stamp file the next change test answers true.
    if (stamp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        stamp.write(QFileInfo(backup).fileName().toUtf8() + '\n' + fileStamp(dataFile));
}

} // namespace

QString BackupFolder(const QString &root, const QString &dataFile)
{
    // Only the last extension is cut: "my.books.db" gives the folder "my.books".
    return QDir(root).filePath(QFileInfo(dataFile).completeBaseName());
}

std::vector<BackupFile> ListBackups(const QString &folder)
{
    std::vector<BackupFile> backups;
    const QDir dir(folder);
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch match = backupName().match(file.fileName());
        if (!match.hasMatch())
            continue;
        // The pattern checks digits only, so a name with month 13 gets this far and is dropped as
        // an invalid date.
        const QDateTime made = QDateTime::fromString(match.captured(1), QLatin1String(kNameFormat));
        if (!made.isValid())
            continue;
        const int sequence = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
        backups.push_back({file.absoluteFilePath(), made, sequence, file.size()});
    }
    std::sort(backups.begin(), backups.end(), [](const BackupFile &a, const BackupFile &b) {
        // Copies of the same second are ordered by number, not by name: as text, "(10)" would come
        // before "(2)".
        return a.made != b.made ? a.made > b.made : a.sequence > b.sequence;
    });
    return backups;
}

BackupOutcome MakeBackup(CppSQLite3DB &db, const QString &dataFile, const QString &folder,
                         const QDateTime &now, int keep)
{
    if (!QDir().mkpath(folder))
        return {QString(), QStringLiteral("The folder \"%1\" cannot be made.").arg(folder)};
    const QString path = freePath(QDir(folder), now);
    const QString part = path + kPartSuffix;
    // A leftover under this very name must not become the base of the new copy.
    QFile::remove(part);
    try {
        db.backupTo(part);
    } catch (const CppSQLite3Exception &e) {
        return {QString(), PlainDatabaseError(e)};
    }
    // QFile::rename does not replace an existing file, so a file that has taken the name since
    // freePath looked is left alone and the backup fails.
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        return {QString(), QStringLiteral("\"%1\" cannot be written.").arg(path)};
    }
    writeStamp(folder, path, dataFile);
    // Pruning comes last, when the new copy is in place, so a failed backup costs no finished
    // older one.
    keepNewest(folder, keep);
    return {path, QString()};
}

bool ChangedSinceNewestBackup(const QString &dataFile, const QString &folder)
{
    const std::vector<BackupFile> backups = ListBackups(folder);
    if (backups.empty())
        return true;
    QFile stamp(stampPath(folder));
    if (!stamp.open(QIODevice::ReadOnly))
        return true;
    const QList<QByteArray> lines = stamp.readAll().split('\n');
    const QByteArray newest = QFileInfo(backups.front().path).fileName().toUtf8();
    // Whatever does not match counts as a change. The size test guards the two indexes, and the
    // name test catches a newest backup that was removed or added since the stamp was written.
    return lines.size() != 2 || lines[0] != newest || lines[1] != fileStamp(dataFile);
}

std::optional<qint64> BackupOperationCount(const QString &path)
{
    // SQLite by default creates a missing database when opening it; this test keeps a lost backup
    // from reaching that point.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    try {
        CppSQLite3DB backup;
        backup.open(path);
        // A file that opens but has no DAILYINPUT table fails here and gives no value, just like
        // an unreadable one.
        return backup.execScalar(QStringLiteral("SELECT COUNT(*) FROM DAILYINPUT"));
    } catch (const CppSQLite3Exception &) {
        return std::nullopt;
    }
}

BackupRow DescribeBackup(const BackupFile &backup)
{
    const std::optional<qint64> operations = BackupOperationCount(backup.path);
    constexpr double kKilobyte = 1024.0;
    // Sizes round up, so 1025 bytes show as 2 KB. The count is tested for presence, not for being
    // non-zero: an empty but readable backup shows 0 operations, not "damaged".
    return {backup.made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            FormatAmount(std::ceil(double(backup.size) / kKilobyte), 0) + QStringLiteral(" KB"),
            operations ? FormatAmount(double(*operations), 0) : QStringLiteral("damaged"),
            operations.has_value()};
}
