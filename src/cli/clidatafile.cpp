#include "cli/clidatafile.h"

#include <QFile>
#include <QFileInfo>

#include "cli/clierror.h"
#include "data/database.h"
#include "data/schema.h"

namespace {

// The first 16 bytes of every SQLite 3 database file.
constexpr char kSqliteHeader[] = "SQLite format 3";

void checkIsDataFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw CliError(QStringLiteral("no such file: %1").arg(path));
    if (!info.isFile())
        throw CliError(QStringLiteral("not a file: %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    if (file.read(sizeof kSqliteHeader) != QByteArray(kSqliteHeader, sizeof kSqliteHeader))
        throw CliError(QStringLiteral("not a data file: %1").arg(path));
}

} // namespace

void OpenExistingDataFile(const QString &path)
{
    checkIsDataFile(path);
    try {
        // Absolute, so that SQLite never takes a name that begins with "file:" for a URI,
        // which could name another file and create it.
        SharedDb().open(QFileInfo(path).absoluteFilePath());
        EnsureSchema();
    } catch (const CppSQLite3Exception &e) {
        SharedDb().close();
        throw CliError(QStringLiteral("cannot use %1: %2").arg(path, e.errorMessage()));
    }
}
