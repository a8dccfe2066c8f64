#include "app/datafilecommands.h"

#include <optional>

#include <QFileInfo>

#include "app/datafile.h"
#include "app/filechooser.h"
#include "app/startup.h"
#include "data/appvalues.h"
#include "shell/frmmensajebox.h"
#include "shell/mainframe.h"

namespace {

const QString kExistsMessage = QStringLiteral("El archivo ya existe");

// What a command came to: nothing when it stopped before leaving the file in use, else the
// failure message of the switch, empty when it succeeded.
using Outcome = std::optional<QString>;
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

// The folder the program keeps its own data file in: beside the executable when it may write
// there.
QString StartFolder()
{
    return QFileInfo(Startup::DefaultDataFile(App().executableFolder)).absolutePath();
}

void RunFileCommand(CMainFrame &frame, const FileCommand &entry)
{
    const QString chosen = ChooseFile({entry.dialog, QString::fromUtf8(entry.title),
                                       QString::fromUtf8(entry.filters), StartFolder()});
    if (chosen.isEmpty())
        return;
    const Outcome outcome = entry.run(chosen);
    if (!outcome)
        return;
    // The connection was closed and opened again: the screen reloads, even on the old file.
    frame.ShowDataFile(App().currentDataFile);
    if (!outcome->isEmpty())
        ShowMessageBox(*outcome, QString(), 0);
}

} // namespace

QString CompleteDbFileName(const QString &path)
{
    return path.endsWith(QLatin1String(".db")) ? path : path + QStringLiteral(".db");
}

void ConnectDataFileCommands(CMainFrame &frame)
{
    QObject::connect(&frame, &CMainFrame::fileCommandRequested, &frame, [&frame](int command) {
        for (const FileCommand &entry : kFileCommands) {
            if (entry.command == command)
                RunFileCommand(frame, entry);
        }
    });
}
