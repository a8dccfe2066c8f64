#include <clocale>

#include "app/autobackup.h"
#include "app/datafile.h"
#include "app/datafilecheckdlg.h"
#include "app/datafilecommands.h"
#include "app/exchangecommands.h"
#include "app/ledgoraapp.h"
#include "app/screentable.h"
#include "app/stacklimit.h"
#include "app/startup.h"
#include "app/traynot.h"
#include "app/windowraiser.h"
#include "data/appvalues.h"
#include "data/stringtable.h"
#include "shell/frmmensajebox.h"
#include "shell/mainframe.h"
#include "shell/navigationicons.h"

namespace {

// A second start on a file that a window has in use brings that window forward and ends.
int handOverToTheRunningWindow(const QString &path)
{
    if (RaiseWindowOf(path))
        return 0;
    ShowMessageBox(QStringLiteral("\"%1\" is open in another Ledgora window, which does not "
                                  "answer. Close that window, then start Ledgora again.")
                       .arg(path),
                   QString(), 0);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    RaiseStackLimit();
    CLedgoraApp app(argc, argv);
    // Number texts are built and parsed in the C locale; the user's separators come from QLocale.
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("LedgoraApp"));
    QCoreApplication::setApplicationName(QStringLiteral("Ledgora"));
    // The desktop finds the menu entry, and its icon, for the program's windows by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(LEDGORA_APP_ID));

    Startup::ReadProcessValues();
    const Startup::StartupFile file = Startup::OpenStartupDataFile(
        App().executableFolder, [](const QString &m) { ShowMessageBox(m, QString(), 0); });
    if (file.status == Startup::StartupFile::Held)
        return handOverToTheRunningWindow(file.path);
    if (file.status != Startup::StartupFile::Opened)
        return 1;
    AutoBackup::daily();

    QApplication::setWindowIcon(FrameIcon(QStringLiteral("ledgora")));
    CMainFrame window(CreateScreen);
    window.setWindowTitle(LoadText(128));
    ConnectDataFileCommands(window);
    ConnectExchangeCommands(window);
    ConnectDataFileCheck(window);
    auto *tray = new CTrayNot(window, QCoreApplication::arguments().mid(1).join(u' '));
    auto *raiser = new CWindowRaiser([tray] { tray->restore(); }, &window);
    raiser->listenFor(App().currentDataFile);
    QObject::connect(&window, &CMainFrame::dataFileShown, raiser, &CWindowRaiser::listenFor);
    tray->showAtStart();
    App().mainWindowShown = true;
    const int exitCode = app.exec();
    CloseDataFile();
    return exitCode;
}
