#include <clocale>

#include "app/datafilecommands.h"
#include "app/ledgoraapp.h"
#include "app/screentable.h"
#include "app/startup.h"
#include "data/appvalues.h"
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
    window.showMaximized();
    App().mainWindowShown = true;
    return app.exec();
}
