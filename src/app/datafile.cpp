#include "app/datafile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/workspace.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "data/plainerror.h"
#include "data/schema.h"

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

QString openFailure(const QString &path, const CppSQLite3Exception &error)
{
    return QStringLiteral("\"%1\" cannot be opened.\n\n%2").arg(path, PlainDatabaseError(error));
}

// Forms keep working on the file they loaded rather than on a closed connection; a file gone
// from the disk is not replaced by an empty one.
void reopenCurrentFile(const QString &failedPath)
{
    const QString current = App().currentDataFile;
    if (current.isEmpty() || current == failedPath || !QFileInfo::exists(current))
        return;
    try {
        SharedDb().open(current);
    } catch (const CppSQLite3Exception &) {
        SharedDb().close();
    }
}

} // namespace

void OpenDataFile(const QString &path)
{
    CppSQLite3DB &db = SharedDb();
    try {
        db.close();
        db.open(path);
        EnsureSchema(db);
    } catch (const CppSQLite3Exception &) {
        db.close();
        throw;
    }
    Workspace::setValue(QStringLiteral("NombreBase"), path);
    App().currentDataFile = path;
}

QString SwitchDataFile(const QString &path, const DataFileWriter &write)
{
    const bool existed = QFileInfo::exists(path);
    SharedDb().close();
    QString failure = write ? write(path) : QString();
    if (failure.isEmpty()) {
        try {
            OpenDataFile(path);
            return QString();
        } catch (const CppSQLite3Exception &e) {
            failure = openFailure(path, e);
        }
    }
    if (!existed)
        QFile::remove(path);
    reopenCurrentFile(path);
    return failure;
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
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size())
            return failure(target, "written", out.errorString());
    }
    if (in.error() != QFileDevice::NoError)
        return failure(source, "read", in.errorString());
    if (!out.commit())
        return failure(target, "written", out.errorString());
    return QString();
}
