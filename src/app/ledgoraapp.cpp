#include "app/ledgoraapp.h"

#include "data/cppsqlite3.h"
#include "data/plainerror.h"
#include "shell/frmmensajebox.h"

CLedgoraApp::CLedgoraApp(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool CLedgoraApp::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const CppSQLite3Exception &e) {
        ShowMessageBox(PlainDatabaseError(e), QString(), 0);
    }
    return false;
}
