/*
 * Exercises the choice between hiding the main window in the notification area and leaving it in
 * view, at start, on minimising and on the icon's commands. Each test gets a new window from
 * init() and a tray object from makeTray(), whose callback reports m_trayAvailable in place of the
 * real desktop. Clicks are played by emitting the icon's signal or triggering a menu action, and
 * the window's state is then compared.
 */
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "app/traynot.h"

namespace {

// Finds an action by its object name: 32789 looks for "trayCommand32789", the Restore entry, and
// 32791 is Exit. An unknown number gives null, which the callers do not check for.
QAction *menuCommand(CTrayNot &tray, int command)
{
    return tray.icon()->contextMenu()->findChild<QAction *>(
        QStringLiteral("trayCommand%1").arg(command));
}

} // namespace

// The tray icon's decisions, with the notification area's presence given by the test.
class TestTrayNot : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startSwitch_data();
    void startSwitch();
    void iconAndMenu();
    void doubleClickShowsTheWindowMaximised();
    void minimise_data();
    void minimise();
    void notificationAreaThatAppearsLaterIsUsed();
    void exitEndsTheProgramWithCodeZero();

  private:
    CTrayNot &makeTray(const QString &commandLine);

    std::unique_ptr<QMainWindow> m_window;
    bool m_trayAvailable = true;
};

void TestTrayNot::initTestCase()
{
    // The offscreen platform has no notification area to watch for, and says so on every icon.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect=false"));
}

void TestTrayNot::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_trayAvailable = true;
}

void TestTrayNot::cleanup()
{
    m_window.reset();
}

CTrayNot &TestTrayNot::makeTray(const QString &commandLine)
{
    // The callback reads the member at each call, so a test can change the answer after the tray
    // object is built.
    return *new CTrayNot(*m_window, commandLine, [this] { return m_trayAvailable; });
}

void TestTrayNot::startSwitch_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no arguments") << "" << true << true;
    QTest::newRow("MIN") << "MIN" << true << false;
    QTest::newRow("MIN last of several") << "--style fusion MIN" << true << false;
    // The switch is matched on the last three letters of the command line and not as a word, and
    // case counts.
    QTest::newRow("ending in MIN") << "ADMIN" << true << false;
    QTest::newRow("min in lower case") << "min" << true << true;
    QTest::newRow("MIN not last") << "MIN --x" << true << true;
    // Hidden with no icon, the window would be out of reach, so it is shown despite the switch.
    QTest::newRow("MIN without a notification area") << "MIN" << false << true;
}

void TestTrayNot::startSwitch()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, shown);
    m_trayAvailable = trayAvailable;
    CTrayNot &tray = makeTray(commandLine);

    tray.showAtStart();

    QCOMPARE(m_window->isVisible(), shown);
    QCOMPARE(tray.showingAllowed(), shown);
    // Holds for the hidden window too: it is already marked maximised for when it appears.
    QVERIFY(m_window->isMaximized());
}

void TestTrayNot::iconAndMenu()
{
    CTrayNot &tray = makeTray(QString());
    QCOMPARE(tray.icon()->toolTip(), QStringLiteral("Ledgora"));
    QVERIFY(!tray.icon()->icon().isNull());
    QStringList texts;
    for (QAction *action : tray.icon()->contextMenu()->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({QStringLiteral("&Restore"), QStringLiteral("&Exit")}));
}

void TestTrayNot::doubleClickShowsTheWindowMaximised()
{
    CTrayNot &tray = makeTray(QStringLiteral("MIN"));
    tray.showAtStart();
    // A single click must leave the window hidden.
    emit tray.icon()->activated(QSystemTrayIcon::Trigger);
    QVERIFY(!m_window->isVisible());

    emit tray.icon()->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->isMaximized());
    QVERIFY(tray.showingAllowed());
}

void TestTrayNot::minimise_data()
{
    QTest::addColumn<bool>("trayAvailable");
    QTest::newRow("to the notification area") << true;
    QTest::newRow("without a notification area") << false;
}

// Minimising hides the window and its own windows; Restore brings them back as they were.
void TestTrayNot::minimise()
{
    QFETCH(bool, trayAvailable);
    m_trayAvailable = trayAvailable;
    CTrayNot &tray = makeTray(QString());
    auto *help = new QDialog(m_window.get());
    m_window->setGeometry(120, 80, 640, 480);
    m_window->show();
    help->show();
    const QRect placed = m_window->geometry();

    m_window->showMinimized();
    // Lets pending events run, so a hide put off to the event loop has happened before the checks.
    QTest::qWait(0);
    // Qt counts a minimised window as visible, so without a notification area both windows stay
    // visible.
    QCOMPARE(m_window->isVisible(), !trayAvailable);
    QCOMPARE(help->isVisible(), !trayAvailable);
    QVERIFY(m_window->isMinimized());

    menuCommand(tray, 32789)->trigger();
    QVERIFY(m_window->isVisible());
    QVERIFY(help->isVisible());
    QVERIFY(!m_window->isMinimized());
    // Restore returns to the earlier size and place, whereas a double click maximises.
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(m_window->geometry(), placed);
}

void TestTrayNot::notificationAreaThatAppearsLaterIsUsed()
{
    m_trayAvailable = false;
    makeTray(QString()).showAtStart();
    // The area appears after start-up; an answer remembered from showAtStart() would leave the
    // window in view.
    m_trayAvailable = true;

    m_window->showMinimized();
    QTRY_VERIFY(!m_window->isVisible());
}

void TestTrayNot::exitEndsTheProgramWithCodeZero()
{
    CTrayNot &tray = makeTray(QString());
    tray.showAtStart();
    // The timer fires once exec() is running. Quitting before that would have no effect and the
    // loop would never end.
    QTimer::singleShot(0, menuCommand(tray, 32791), &QAction::trigger);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(m_window->isVisible()); // ended without closing the window
}

QTEST_MAIN(TestTrayNot)
#include "test_traynot.moc"
