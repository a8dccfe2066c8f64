/*
 * Maintains a list of files, newest first, and converts it to and from lines of text. The length
 * limit is applied both when a file is added and when stored lines are read.
 */
#include "data/recentfiles.h"

#include <QFileInfo>

namespace {

QString samePathForm(const QString &path)
{
    // Works on the path's text without needing the file to exist; symbolic links are not resolved,
    // so a link and its target remain two entries.
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QList<RecentFile> RecentFilesAfterUse(QList<RecentFile> files, const QString &path,
                                      const QDateTime &when)
{
    const QString used = samePathForm(path);
    // Must come before the prepend, or the new entry would be removed too.
    files.removeIf([&used](const RecentFile &file) { return samePathForm(file.path) == used; });
    files.prepend({used, when});
    if (files.size() > kMostRecentFiles)
        files.resize(kMostRecentFiles);
    return files;
}

QStringList RecentFilesToText(const QList<RecentFile> &files)
{
    QStringList texts;
    for (const RecentFile &file : files)
        texts << file.lastUsed.toString(Qt::ISODate) + u'\t' + file.path;
    return texts;
}

QList<RecentFile> RecentFilesFromText(const QStringList &texts)
{
    QList<RecentFile> files;
    for (const QString &text : texts) {
        // The first tab ends the date, which holds none itself, so a path containing tabs is read
        // back whole.
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QDateTime when = QDateTime::fromString(text.left(tab), Qt::ISODate);
        const QString path = text.mid(tab + 1);
        if (when.isValid() && !path.isEmpty())
            files.append({path, when});
    }
    return files.mid(0, kMostRecentFiles);
}
