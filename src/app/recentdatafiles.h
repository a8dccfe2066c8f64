#pragma once

#include <QList>

#include "data/recentfiles.h"

// The data files used last, kept in the settings ("RecentDataFiles" in the group "Workspace").
namespace RecentDataFiles {

QList<RecentFile> list();
// Puts `path` first, used now.
void noteUse(const QString &path);

} // namespace RecentDataFiles
