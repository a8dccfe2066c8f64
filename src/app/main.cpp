#include <clocale>

#include "app/datafilecommands.h"
#include "app/exchangecommands.h"
#include "app/ledgoraapp.h"
#include "app/screentable.h"
#include "app/startup.h"
#include "app/traynot.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "data/stringtable.h"
#include "shell/frmmensajebox.h"
#include "shell/mainframe.h"
#include "shell/navigationicons.h"

int main(int argc, char *argv[])
{
    CLedgoraApp app(argc, argv);
    // Number texts are built and parsed in the C locale; the user's separators come from QLocale.
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("LedgoraApp"));
    QCoreApplication::setApplicationName(QStringLiteral("Ledgora"));

    Startup::ReadProcessValues();
    const bool opened = Startup::OpenStartupDataFile(
        App().executableFolder, [](const QString &m) { ShowMessageBox(m, QString(), 0); });
    if (!opened)
        return 1;

    QApplication::setWindowIcon(FrameIcon(QStringLiteral("ledgora")));
    CMainFrame window(CreateScreen);
    window.setWindowTitle(LoadText(128));
    ConnectDataFileCommands(window);
    ConnectExchangeCommands(window);
    auto *tray = new CTrayNot(window, QCoreApplication::arguments().mid(1).join(u' '));
    tray->showAtStart();
    App().mainWindowShown = true;
    const int exitCode = app.exec();
    SharedDb().close();
    return exitCode;
}
