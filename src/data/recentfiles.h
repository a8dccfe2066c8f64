#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A data file the user worked in, and when it was last taken into use.
struct RecentFile
{
    QString path;
    QDateTime lastUsed;
};

// The most recent files the list keeps.
inline constexpr int kMostRecentFiles = 8;

// The list once `path` was taken into use at `when`: it comes first, once (the same file under
// another spelling of its path counts as the same), and the oldest beyond kMostRecentFiles
// drop off. A file that is not there any more stays: its drive may come back.
QList<RecentFile> RecentFilesAfterUse(QList<RecentFile> files, const QString &path,
                                      const QDateTime &when);

// The stored form, one text per file: the moment (ISO 8601, local time), a tab, the path.
QStringList RecentFilesToText(const QList<RecentFile> &files);
// Texts that cannot be read are left out.
QList<RecentFile> RecentFilesFromText(const QStringList &texts);
