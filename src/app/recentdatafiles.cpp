/*
 * Keeps the recent files as one string list in the settings; noting a use reads that list, updates
 * it and writes it back whole.
 */
#include "app/recentdatafiles.h"

#include "data/clock.h"
#include "data/workspace.h"

namespace {

const QString kSetting = QStringLiteral("RecentDataFiles");

} // namespace

QList<RecentFile> RecentDataFiles::list()
{
    return RecentFilesFromText(Workspace::value(kSetting).toStringList());
}

void RecentDataFiles::noteUse(const QString &path)
{
    Workspace::setValue(kSetting,
                        RecentFilesToText(RecentFilesAfterUse(list(), path, Clock::now())));
}
