/*
 * Takes data files into and out of use, keeping three things in step: the shared connection, the
 * current path and the file's lock. A switch locks the target, backs up and closes the old file,
 * lets an optional writer make the target, then opens it. The current path changes only once
 * opening has succeeded, so after a failure it still names the file to go back to.
 */
#include "app/datafile.h"

#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include "app/autobackup.h"
#include "app/datafilelock.h"
#include "app/recentdatafiles.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "data/plainerror.h"
#include "data/schema.h"
#include "data/workspace.h"
#include "shell/frmmensajebox.h"

namespace {

// 1,048,576 bytes at a time, so memory use does not grow with the file.
constexpr qint64 kCopyChunk = 1 << 20;

QString openFailure(const QString &path, const CppSQLite3Exception &error)
{
    return QStringLiteral("\"%1\" cannot be opened.\n\n%2").arg(path, PlainDatabaseError(error));
}

// The lock of the file in use: released when another file takes its place.
std::unique_ptr<QLockFile> &currentLock()
{
    // Empty until SwitchDataFile first hands a lock over; it then lives until the program ends or
    // CloseDataFile resets it.
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// The current file keeps its lock even while the connection is closed.
bool isFileInUse(const QString &path)
{
    const QString current = App().currentDataFile;
    // Absolute paths are compared, so a relative and a full spelling of one path match; symbolic
    // links are not resolved.
    return !current.isEmpty() &&
           QFileInfo(current).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

bool addTablesToForeignFile(const QString &path)
{
    return ShowMessageBox(QStringLiteral("\"%1\" does not look like a Ledgora data file. Add "
                                         "Ledgora's tables to it?")
                              .arg(path),
                          QString(), 1) != CFrmMensajeBox::kRefused;
}

// Forms keep working on the file they loaded rather than on a closed connection; a file gone
// from the disk is not replaced by an empty one.
void reopenCurrentFile()
{
    const QString current = App().currentDataFile;
    if (current.isEmpty() || !QFileInfo::exists(current))
        return;
    try {
        SharedDb().open(current);
    } catch (const CppSQLite3Exception &) {
        // The error is dropped because the caller already has the switch's own outcome to report;
        // the connection is left plainly closed.
        SharedDb().close();
    }
}

SwitchOutcome heldElsewhere(const QString &path)
{
    return {SwitchOutcome::Held,
            QStringLiteral("\"%1\" is open in another Ledgora window; a data file is used by one "
                           "window at a time. Go on in that window, or close it first.")
                .arg(path)};
}

void announceReadOnly(const QString &path)
{
    ShowMessageBox(
        QStringLiteral("\"%1\" is read-only: you can look, but no change can be saved").arg(path),
        QString(), 0);
}

SwitchOutcome openSwitchTarget(const QString &path)
{
    try {
        // True maps to the empty outcome, whose status defaults to Opened; false means the user
        // declined.
        if (OpenDataFile(path))
            return {};
    } catch (const CppSQLite3Exception &e) {
        return {SwitchOutcome::Failed, openFailure(path, e)};
    }
    return {SwitchOutcome::Refused,
            QStringLiteral("\"%1\" is another program's file; Ledgora's tables were not added "
                           "to it.")
                .arg(path)};
}

} // namespace

bool OpenDataFile(const QString &path)
{
    CppSQLite3DB &db = SharedDb();
    try {
        db.close();
        db.open(path);
        // Asked before EnsureSchema, which would already change the other program's file.
        if (IsForeignDataFile(db) && !addTablesToForeignFile(path)) {
            db.close();
            return false;
        }
        EnsureSchema(db);
    } catch (const CppSQLite3Exception &) {
        db.close();
        throw;
    }
    // Settings and current file change only after everything that throws a database error is done,
    // so a failed open leaves them untouched.
    Workspace::setValue(QStringLiteral("NombreBase"), path);
    RecentDataFiles::noteUse(path);
    App().currentDataFile = path;
    return true;
}

SwitchOutcome SwitchDataFile(const QString &path, const DataFileWriter &write)
{
    // Worked out before the switch, because a successful open makes the target the current file. A
    // file already in use keeps the lock it has.
    const bool sameFile = isFileInUse(path);
    DataFileLock lock;
    if (!sameFile) {
        lock = LockDataFile(path);
        if (lock.heldElsewhere)
            return heldElsewhere(path);
    }
    // Noted before the writer or the opening can create the file.
    const bool existed = QFileInfo::exists(path);
    // The backup needs the connection open and the old content in place, so it precedes both the
    // closing and the writer, which may replace this very file.
    AutoBackup::beforeLeaving();
    SharedDb().close();
    const QString written = write ? write(path) : QString();
    // A message from the writer means there is nothing to open.
    const SwitchOutcome outcome =
        written.isEmpty() ? openSwitchTarget(path) : SwitchOutcome{SwitchOutcome::Failed, written};
    if (outcome.status == SwitchOutcome::Opened) {
        // Moving the new lock in releases the old file's lock, which was held as long as the
        // switch could still fail. On the failure path the new lock ends with this function
        // instead.
        if (!sameFile)
            currentLock() = std::move(lock.lock);
        if (SharedDb().isReadOnly())
            announceReadOnly(path);
        return outcome;
    }
    // Only a file this call brought into being is removed; the connection to it is closed by now.
    if (!existed)
        QFile::remove(path);
    reopenCurrentFile();
    return outcome;
}

void CloseDataFile()
{
    // Closed before the lock goes, so no other window can take the file while it is still open
    // here.
    SharedDb().close();
    currentLock().reset();
    App().currentDataFile.clear();
}

QString CopyDataFile(const QString &source, const QString &target)
{
    const auto failure = [](const QString &path, const char *what, const QString &reason) {
        return QStringLiteral("\"%1\" cannot be %2: %3").arg(path, QLatin1String(what), reason);
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failure(source, "read", in.errorString());
    // Written under a temporary name and renamed when complete; dropped when anything fails.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failure(target, "written", out.errorString());
    for (;;) {
        const QByteArray chunk = in.read(kCopyChunk);
        // An empty chunk means the end or a read error; the check after the loop tells them apart.
        if (chunk.isEmpty())
            break;
        // A short write counts as a failure too.
        if (out.write(chunk) != chunk.size())
            return failure(target, "written", out.errorString());
    }
    if (in.error() != QFileDevice::NoError)
        return failure(source, "read", in.errorString());
    if (!out.commit())
        return failure(target, "written", out.errorString());
    return QString();
}
