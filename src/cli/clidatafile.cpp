/*
 * Opens a data file for the command line, read-only. OpenDataFileToRead() checks the file's type
 * and header before the shared database opens it; ReadAsUpgraded() works on that open database
 * and, when the schema is not current, moves to a copy in memory and upgrades that. Database
 * errors close the shared database and reach the caller as CliError.
 */
#include "cli/clidatafile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/clierror.h"
#include "data/database.h"
#include "data/schema.h"

namespace {

// The first 16 bytes of every SQLite 3 database file.
constexpr char kSqliteHeader[] = "SQLite format 3";
// The notice in OpenDataFileToRead() spells this out as 5 s, so the two must change together.
constexpr int kLockWaitMs = 5000;
constexpr int kLockNoticeMs = 1000;

QString shown(const QByteArray &path)
{
    return QFile::decodeName(path);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file is looked at through its bytes, with no decoding between the argument and the
// file system.
void checkIsSqliteFile(const QByteArray &path)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            throw CliError(QStringLiteral("no such file: %1").arg(shown(path)));
        throw CliError(QStringLiteral("cannot read %1: %2").arg(shown(path), systemError()));
    }
    // stat() follows symbolic links, so a link to a regular file passes. Ruling out pipes here
    // also keeps the open() below from blocking until a writer appears.
    if (!S_ISREG(info.st_mode))
        throw CliError(QStringLiteral("not a file: %1").arg(shown(path)));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw CliError(QStringLiteral("cannot read %1: %2").arg(shown(path), systemError()));
    // sizeof counts the closing zero byte, which belongs to the header: 15 characters and the zero
    // make 16.
    char header[sizeof kSqliteHeader] = {};
    const ssize_t read = ::read(fd, header, sizeof header);
    ::close(fd);
    // The length is tested first, so an empty or shorter file is turned down without comparing.
    if (read != ssize_t(sizeof header) || std::memcmp(header, kSqliteHeader, sizeof header) != 0)
        throw CliError(QStringLiteral("not a data file: %1").arg(shown(path)));
}

CliError cannotUse(const QByteArray &path, const CppSQLite3Exception &e)
{
    return CliError(QStringLiteral("cannot use %1: %2").arg(shown(path), e.errorMessage()));
}

} // namespace

void OpenDataFileToRead(const QByteArray &path, std::FILE *err)
{
    checkIsSqliteFile(path);
    CppSQLite3DB &db = SharedDb();
    try {
        db.open(path, CppSQLite3DB::Access::ReadOnly);
        db.setBusyWait(
            kLockWaitMs,
            [err] {
                std::fputs("ledgora-cli: the data file is locked by another program; waiting "
                           "up to 5 s\n",
                           err);
            },
            kLockNoticeMs);
        // Tested after the busy wait is set, since looking into the database may meet another
        // program's lock.
        if (IsForeignDataFile(db)) {
            db.close();
            throw CliError(QStringLiteral("not a data file: %1").arg(shown(path)));
        }
    } catch (const CppSQLite3Exception &e) {
        db.close();
        throw cannotUse(path, e);
    }
}

void ReadAsUpgraded(const QByteArray &path)
{
    CppSQLite3DB &db = SharedDb();
    try {
        if (SchemaIsCurrent(db))
            return;
        // The order matters: EnsureSchema() has to write, which the read-only file does not allow,
        // so the copy must be in place first.
        db.copyIntoMemory();
        EnsureSchema(db);
    } catch (const CppSQLite3Exception &e) {
        db.close();
        throw cannotUse(path, e);
    }
}
