/*
 * Decides when the data file in use gets a backup, and tells the user when one fails. Both entry
 * points end in the same step, which does nothing unless backups are switched on, a file is
 * current, its connection is open and it has changed since its newest backup. The daily call first
 * checks that no backup was made today.
 */
#include "app/autobackup.h"

#include <QDir>
#include <QStandardPaths>

#include "data/appvalues.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/workspace.h"
#include "exchange/backups.h"
#include "shell/frmmensajebox.h"

namespace {

constexpr int kDefaultKept = 10;
const QString kCountSetting = QStringLiteral("BackupCount");
const QString kWarnedSetting = QStringLiteral("BackupWarningDay");

// Said once per day: a failing backup would otherwise speak at every start and every switch.
void reportOncePerDay(const QString &dataFile, const QString &failure)
{
    const QString today = Clock::now().date().toString(Qt::ISODate);
    // The day is one setting for all data files, so one file's failure also silences another's
    // until tomorrow.
    if (Workspace::value(kWarnedSetting).toString() == today)
        return;
    Workspace::setValue(kWarnedSetting, today);
    ShowMessageBox(QStringLiteral("No backup of \"%1\" could be made today; Ledgora goes on and "
                                  "tries again next time.\n\n%2")
                       .arg(dataFile, failure),
                   QString(), 0);
}

void backUpFileInUse()
{
    const QString dataFile = App().currentDataFile;
    const int kept = AutoBackup::keptCount();
    if (kept <= 0 || dataFile.isEmpty() || !SharedDb().isOpen())
        return;
    const QString folder = AutoBackup::folderFor(dataFile);
    if (!ChangedSinceNewestBackup(dataFile, folder))
        return;
    const BackupOutcome outcome = MakeBackup(SharedDb(), dataFile, folder, Clock::now(), kept);
    if (!outcome.failure.isEmpty())
        reportOncePerDay(dataFile, outcome.failure);
}

} // namespace

int AutoBackup::keptCount()
{
    // The default applies only while nothing is stored; a stored text that is no number gives 0
    // and so switches backups off.
    return Workspace::value(kCountSetting, kDefaultKept).toInt();
}

QString AutoBackup::folderFor(const QString &dataFile)
{
    const QString root = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                             .filePath(QStringLiteral("backups"));
    return BackupFolder(root, dataFile);
}

// Has to run while the shared connection is still open, since backUpFileInUse returns at once on a
// closed one.
void AutoBackup::beforeLeaving()
{
    backUpFileInUse();
}

void AutoBackup::daily()
{
    const std::vector<BackupFile> backups = ListBackups(folderFor(App().currentDataFile));
    // Only the first entry is looked at, so the list must come newest first.
    if (!backups.empty() && backups.front().made.date() == Clock::now().date())
        return;
    backUpFileInUse();
}
