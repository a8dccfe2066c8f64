#pragma once

#include <QString>

// The automatic backups of the data file in use: at the first start of each day and before a
// data-file command leaves the file, into the per-user data folder, the newest "BackupCount"
// (Workspace, default 10; 0 switches them off) kept. A backup is skipped while the file has not
// changed since its newest one, so repeated switches do not push older states out. A failure is
// said once per day and stops nothing.
namespace AutoBackup {

// "BackupCount" of the settings.
int keptCount();
// The folder that holds the backups of `dataFile`.
QString folderFor(const QString &dataFile);
// A backup of the file in use before it leaves use.
void beforeLeaving();
// The day's backup of the file in use, when none was made today.
void daily();

} // namespace AutoBackup
