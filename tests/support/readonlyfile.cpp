/*
 * Takes write access to a file away for the object's life, testing by an actual open because
 * permission bits do not stop root.
 */
#include "readonlyfile.h"

#include <QFile>
#include <QProcess>

namespace {

bool canWrite(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite);
}

bool setImmutable(const QString &path, bool on)
{
    return QProcess::execute(QStringLiteral("chattr"),
                             {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

} // namespace

ReadOnlyFile::ReadOnlyFile(const QString &path) : m_path(path)
{
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
    // The immutable flag is a fallback, set only if the file still opens for writing.
    if (canWrite(path))
        m_immutable = setImmutable(path, true);
    m_readOnly = !canWrite(path);
}

ReadOnlyFile::~ReadOnlyFile()
{
    // Must come first: permissions of an immutable file cannot be changed.
    if (m_immutable)
        setImmutable(m_path, false);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                      QFile::WriteUser);
}
