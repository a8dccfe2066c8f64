#include "app/ledgoraapp.h"

#include "data/database.h"
#include "data/plainerror.h"
#include "shell/frmmensajebox.h"

namespace {

constexpr int kListedRows = 10;

QString leftOutRowsMessage(const QStringList &rows)
{
    QStringList lines{QStringLiteral("These rows of the data file cannot be read and are left out:")};
    lines << rows.mid(0, kListedRows);
    if (rows.size() > kListedRows)
        lines << QStringLiteral("(and %1 more)").arg(rows.size() - kListedRows);
    return lines.join(u'\n');
}

} // namespace

CLedgoraApp::CLedgoraApp(int &argc, char **argv) : QApplication(argc, argv)
{
}

// Rows left out while an event was handled (a screen load reads several tables, some more than
// once) are told once, after the event.
bool CLedgoraApp::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (const CppSQLite3Exception &e) {
        ShowMessageBox(PlainDatabaseError(e), QString(), 0);
    }
    if (SharedDb().hasLeftOutRows())
        ShowMessageBox(leftOutRowsMessage(SharedDb().takeLeftOutRows()), QString(), 0);
    return handled;
}
