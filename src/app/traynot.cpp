/*
 * Ties a tray icon to the main window and moves that window between shown and hidden. An event
 * filter notices minimising and, when there is a notification area, hides the window together with
 * its own open windows; the tray menu and a double click bring them back. A flag tells whether the
 * window may be shown: it starts false only for a hidden start, and the first restore or maximise
 * sets it for good.
 */
#include "app/traynot.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "shell/navigationicons.h"

namespace {

struct TrayMenuEntry
{
    int command;
    const char *text;
    void (CTrayNot::*run)();
};

constexpr TrayMenuEntry kMenu[] = {
    {32789, "&Restore", &CTrayNot::restore},
    {32791, "&Exit", &CTrayNot::exitProgram},
};

// Looks only at the end of the joined arguments, and case counts: "x MIN" matches, "x min" does
// not.
bool EndsWithStartHiddenSwitch(const QString &commandLine)
{
    return commandLine.endsWith(QLatin1String("MIN"));
}

} // namespace

CTrayNot::CTrayNot(QWidget &window, const QString &commandLine, TrayCheck trayAvailable)
    : QObject(&window), m_window(window), m_trayAvailable(std::move(trayAvailable)),
      m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu(QStringLiteral("Ledgora"), &window))
{
    for (const TrayMenuEntry &entry : kMenu) {
        QAction *action = m_menu->addAction(QString::fromUtf8(entry.text), this, entry.run);
        action->setObjectName(QStringLiteral("trayCommand%1").arg(entry.command));
    }
    m_icon->setIcon(FrameIcon(QStringLiteral("ledgora")));
    m_icon->setToolTip(QStringLiteral("Ledgora"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &CTrayNot::activated);
    // Shown even without a notification area: Qt puts it there once one appears.
    m_icon->show();
    m_showingAllowed = !(EndsWithStartHiddenSwitch(commandLine) && m_trayAvailable());
    window.installEventFilter(this);
}

void CTrayNot::showAtStart()
{
    // While showing is not allowed only the state is set, so the first restore() brings the window
    // up maximised.
    if (m_showingAllowed)
        m_window.showMaximized();
    else
        m_window.setWindowState(Qt::WindowMaximized);
}

void CTrayNot::restore()
{
    m_showingAllowed = true;
    // Clears just the minimised bit; a window that was maximised keeps that state.
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    bringToFront();
}

void CTrayNot::exitProgram()
{
    QCoreApplication::exit(0);
}

bool CTrayNot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange &&
        m_window.isMinimized() && m_trayAvailable()) {
        // Hiding inside the state change would fight the window manager's own handling of it.
        QMetaObject::invokeMethod(this, &CTrayNot::hideToTray, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void CTrayNot::activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick)
        showMaximised();
}

void CTrayNot::showMaximised()
{
    m_showingAllowed = true;
    m_window.showMaximized();
    bringToFront();
}

void CTrayNot::hideToTray()
{
    // This call was queued, so the window may have been restored in the meantime and must then
    // stay visible.
    if (!m_window.isMinimized())
        return;
    m_hiddenPopups.clear();
    // The tray menu is also a child window of the main window; it is skipped so that
    // bringToFront() does not pop it up later.
    for (QWidget *popup : m_window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (popup->isWindow() && popup->isVisible() && popup != m_menu) {
            m_hiddenPopups << popup;
            popup->hide();
        }
    }
    m_window.hide();
}

void CTrayNot::bringToFront()
{
    // A window may be destroyed while hidden; its QPointer is then null and is passed over.
    for (const QPointer<QWidget> &popup : std::as_const(m_hiddenPopups)) {
        if (popup)
            popup->show();
    }
    // Emptied so that a later call does not reopen windows the user has closed since.
    m_hiddenPopups.clear();
    m_window.raise();
    m_window.activateWindow();
}
