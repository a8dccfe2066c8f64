#include "app/datafilecommands.h"

#include <filesystem>
#include <optional>

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "app/autobackup.h"
#include "app/datafile.h"
#include "app/frmrestorebackup.h"
#include "app/recentdatafiles.h"
#include "app/startup.h"
#include "data/appvalues.h"
#include "shell/filechooser.h"
#include "shell/frmmensajebox.h"
#include "shell/mainframe.h"

namespace {

const QString kExistsMessage = QStringLiteral("El archivo ya existe");
constexpr int kRestoreCommand = 3010;

// What a command came to: nothing when it stopped before leaving the file in use, else how the
// switch ended.
using Outcome = std::optional<SwitchOutcome>;
using CommandFunction = Outcome (*)(const QString &chosen);

// Refuses a target that exists already; false when the command must stop.
bool IsFreeTarget(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    ShowMessageBox(kExistsMessage, QString(), 0);
    return false;
}

Outcome NewFile(const QString &chosen)
{
    const QString path = CompleteDbFileName(chosen);
    if (!IsFreeTarget(path))
        return std::nullopt;
    return SwitchDataFile(path);
}

// A chosen file is opened as it is; only a name that names no file gets ".db".
Outcome OpenFile(const QString &chosen)
{
    const QString path = QFileInfo::exists(chosen) ? chosen : CompleteDbFileName(chosen);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return SwitchDataFile(path);
}

Outcome SaveFileAs(const QString &chosen)
{
    const QString path = CompleteDbFileName(chosen);
    if (!IsFreeTarget(path))
        return std::nullopt;
    const QString source = App().currentDataFile;
    return SwitchDataFile(
        path, [&source](const QString &target) { return CopyDataFile(source, target); });
}

struct FileCommand
{
    int command;
    FileDialogRequest::Kind dialog;
    const char *title;
    const char *filters;
    CommandFunction run;
};

constexpr FileCommand kFileCommands[] = {
    {3000, FileDialogRequest::Save, "Select location for new information data",
     "Files db (*.db);;All files (*)", NewFile},
    {3001, FileDialogRequest::Open, "Seleccione el archivo de horarios a abrir",
     "Archivos db (*.db);;All files (*)", OpenFile},
    {3002, FileDialogRequest::Save, "Select location for saving information data",
     "Files db (*.db);;All files (*)", SaveFileAs},
};

// Puts `staged` in place of `target` in one step.
QString replaceWith(const QString &staged, const QString &target)
{
    std::error_code error;
    std::filesystem::rename(staged.toStdString(), target.toStdString(), error);
    if (!error)
        return QString();
    return QStringLiteral("\"%1\" cannot be written: %2")
        .arg(target, QString::fromStdString(error.message()));
}

// Brings back a backup chosen from the list over the file in use, through the same switch as the
// other commands: the file as it is now is backed up first, so a restore can be undone.
Outcome RestoreBackup()
{
    const QString dataFile = App().currentDataFile;
    std::vector<BackupFile> backups = ListBackups(AutoBackup::folderFor(dataFile));
    if (backups.empty()) {
        ShowMessageBox(QStringLiteral("There is no backup of \"%1\" yet. Backups are made at "
                                      "the first start of each day and before another data file "
                                      "is opened.")
                           .arg(dataFile),
                       QString(), 0);
        return std::nullopt;
    }
    CFrmRestoreBackup dialog(dataFile, std::move(backups), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The chosen copy is set aside first: the backup of the present state may rotate it away.
    const QString staged = dataFile + QStringLiteral(".restore");
    if (const QString failure = CopyDataFile(dialog.chosenBackup(), staged); !failure.isEmpty())
        return SwitchOutcome{SwitchOutcome::Failed, failure};
    const SwitchOutcome outcome = SwitchDataFile(
        dataFile, [&staged](const QString &target) { return replaceWith(staged, target); });
    QFile::remove(staged);
    return outcome;
}

// The folder the program keeps its own data file in: beside the executable when it may write
// there.
QString StartFolder()
{
    return QFileInfo(Startup::DefaultDataFile(App().executableFolder)).absolutePath();
}

void ShowOutcome(CMainFrame &frame, const Outcome &outcome)
{
    if (!outcome)
        return;
    // The connection was closed and opened again: the screen reloads, even on the old file. A
    // file held elsewhere was never left.
    if (outcome->status != SwitchOutcome::Held)
        frame.ShowDataFile(App().currentDataFile);
    // The user said no to another program's file: nothing to tell.
    if (outcome->status != SwitchOutcome::Refused && !outcome->message.isEmpty())
        ShowMessageBox(outcome->message, QString(), 0);
}

// A recent file opens as the one chosen in "Open existing data file" does.
void OpenRecentFile(CMainFrame &frame, const QString &path)
{
    if (!QFileInfo::exists(path)) {
        ShowMessageBox(QStringLiteral("\"%1\" is not there: its folder or drive may be away. It "
                                      "stays in the list of recent data files, to be opened "
                                      "once it is back.")
                           .arg(path),
                       QString(), 0);
        return;
    }
    ShowOutcome(frame, OpenFile(path));
}

void RunFileCommand(CMainFrame &frame, const FileCommand &entry)
{
    const QString chosen = ChooseFile({entry.dialog, QString::fromUtf8(entry.title),
                                       QString::fromUtf8(entry.filters), StartFolder()});
    if (!chosen.isEmpty())
        ShowOutcome(frame, entry.run(chosen));
}

} // namespace

QString CompleteDbFileName(const QString &path)
{
    return path.endsWith(QLatin1String(".db")) ? path : path + QStringLiteral(".db");
}

void ConnectDataFileCommands(CMainFrame &frame)
{
    frame.setRecentFiles(&RecentDataFiles::list);
    QObject::connect(&frame, &CMainFrame::recentFileRequested, &frame,
                     [&frame](const QString &path) { OpenRecentFile(frame, path); });
    QObject::connect(&frame, &CMainFrame::fileCommandRequested, &frame, [&frame](int command) {
        if (command == kRestoreCommand)
            ShowOutcome(frame, RestoreBackup());
        for (const FileCommand &entry : kFileCommands) {
            if (entry.command == command)
                RunFileCommand(frame, entry);
        }
    });
}
