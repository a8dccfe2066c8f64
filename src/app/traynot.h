#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QMenu;
class QWidget;

// The program's icon in the notification area, for the main window it is made with and dies
// with. A double click shows the window maximised, its menu restores the window or ends the
// program, and minimising hides the window to it. Where the desktop has no notification area
// the window minimises and shows as usual, since a hidden window could not be reached.
class CTrayNot : public QObject
{
    Q_OBJECT

  public:
    // Whether the desktop has a notification area now.
    using TrayCheck = std::function<bool()>;

    // `commandLine` is the program's arguments joined by blanks; one ending in "MIN" keeps the
    // window hidden at start-up, when there is a notification area.
    CTrayNot(QWidget &window, const QString &commandLine,
             TrayCheck trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable);

    // Shows the window maximised, or only makes it maximised while showing is not allowed.
    void showAtStart();
    bool showingAllowed() const { return m_showingAllowed; }
    // Shows the window again at the place and size it had, above the others.
    void restore();
    // Ends the program's event loop with exit code 0, asking nothing.
    void exitProgram();

    QSystemTrayIcon *icon() const { return m_icon; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void showMaximised();
    void hideToTray();
    void bringToFront();

    QWidget &m_window;
    TrayCheck m_trayAvailable;
    QSystemTrayIcon *m_icon;
    QMenu *m_menu;
    bool m_showingAllowed = true;
    QList<QPointer<QWidget>> m_hiddenPopups; // the window's own windows hidden with it
};
