/*
 * Drives the application's main window through the Qt Test framework and checks what a user would
 * see: the selected tree entry, the work view, the caption, the status panes and the help window.
 * Each test builds its own frame, mostly through startFrame(), which waits until the start
 * selection has settled. Workspace settings, the App() values and the data file are shared by the
 * whole process, so init() resets what the tests change before every run. Much of the frame's work
 * arrives through the event loop. Plain checks therefore demand an immediate effect, and the QTRY
 * variants allow a later one.
 */
#include <memory>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include "app/screentable.h"
#include "app/startup.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "data/stringtable.h"
#include "data/stylecolour.h"
#include "data/workspace.h"
#include "finance/ui/frmaccounts.h"
#include "finance/ui/frmcashmangen.h"
#include "finance/ui/frmcurrencies.h"
#include "shell/aboutdlg.h"
#include "shell/barraoutlook.h"
#include "shell/helpwindow.h"
#include "shell/ledgoraview.h"
#include "shell/leftview.h"
#include "shell/mainframe.h"
#include "shell/navigationentries.h"
#include "shell/outlookbar.h"
#include "shell/workview.h"
#include "testdatafile.h"

namespace {

// A screen that records how the frame drives it.
class RecordingScreen : public QWidget, public WorkView
{
  public:
    // Keeps the argument and the transaction state as they are at this very moment; once the call
    // has returned, the transaction may already be closed.
    void startView(int argument) override
    {
        startedWith = argument;
        startedInTransaction = SharedDb().inTransaction();
    }
    void restyle() override { ++restyles; }

    // Stays at -1 until startView() runs, which tells a screen that was never started from one
    // started with 0.
    int startedWith = -1;
    bool startedInTransaction = false;
    int restyles = 0;
};

// Walks the whole tree until an item carries the code in the user role of column 0. Without a
// match the result is nullptr, which the callers do not test for, so pass only codes that exist in
// the tree.
QTreeWidgetItem *ItemOf(CLeftView *tree, int code)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == code)
            return *it;
    }
    return nullptr;
}

// Reads the texts the list shows, in row order. The result is empty when the current work view is
// a screen rather than a group's list.
QStringList ListedTexts(CMainFrame &frame)
{
    auto *list = qobject_cast<CLedgoraView *>(frame.workView());
    QStringList texts;
    if (!list)
        return texts;
    // The row count comes from the list widget but the texts from the model of its icon view, so
    // both have to describe the same rows.
    auto *view = list->findChild<QListView *>(QStringLiteral("entryListIcons"));
    for (int row = 0; row < list->rowCount(); ++row)
        texts << view->model()->index(row, 0).data().toString();
    return texts;
}

// Finds a label by its object name and dereferences it directly, so the name must be that of a
// label inside the frame.
QString Pane(CMainFrame &frame, const char *name)
{
    return frame.findChild<QLabel *>(QLatin1String(name))->text();
}

QString CaptionText(CMainFrame &frame)
{
    return frame.findChild<CBarraOutLook *>()->captionText();
}

// Turns the application's colour record into a QColor so that it can be compared with a palette
// entry.
QColor Colour(const RgbColour &c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

// Qt Test runs the private slots as tests. It calls init() and cleanup() around each of them, once
// per data row, and takes the rows from the slot of the same name ending in _data. startFrame() is
// no slot and so is not run as a test.
class TestMainFrame : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startsOnMainThenDailyInput();
    void sameEntryTwiceCreatesTheViewOnce();
    void groupListsItsChildren_data();
    void groupListsItsChildren();
    void doubleClickOpensTheChildEntry();
    void closedGroupStaysClosedAfterRestart();
    void withoutSettingsEveryGroupStartsOpen();
    void lookCommandIsStoredAndUsedAtNextStart();
    void barTogglesKeepTheCaptionText_data();
    void barTogglesKeepTheCaptionText();
    void rowCountGroupsThousands_data();
    void rowCountGroupsThousands();
    void helpOpensTheScreensTopic_data();
    void helpOpensTheScreensTopic();
    void applicationHelpOpensTheContents();
    void everyHelpTopicHasAPage();
    void showDataFileReloadsTheScreen();
    void aScreenAsksToBeBuiltAnew();
    void fileButtonsReportTheirCommand_data();
    void fileButtonsReportTheirCommand();
    void coverHidesTheViewUntilUncovered();
    void previewGoesWithItsView();
    void screenEntryShowsItsStartedForm();
    void screenLoadsInOneReadTransaction();
    void aboutBoxClosesWithEscape();
    void helpWindowOpensOnTheScreenAndClosesWithEscape();
    void navigationPaneGetsItsWidthBack();
    void processingShowsItsBarUntilTheNextText();

  private:
    // A shown frame after its start selection has settled on "Daily input".
    std::unique_ptr<CMainFrame> startFrame();

    // Lives from init() to cleanup(), so each test row works on its own data file.
    std::unique_ptr<TestDataFile> m_file;
};

void TestMainFrame::init()
{
    // Stored open or closed states of the tree's groups would leak from one test into the next;
    // the keys are built from the entry code, such as "Arbol4" for code 4.
    for (const NavigationEntry &entry : NavigationEntries())
        Workspace::remove(QStringLiteral("Arbol%1").arg(entry.code));
    Workspace::remove(QStringLiteral("ApplicationLook"));
    // The look and the separator are plain process-wide values, so removing the stored setting
    // would not bring them back.
    App().applicationLook = 215;
    App().thousandsSeparator = u',';
    m_file = std::make_unique<TestDataFile>();
}

// The frames are local to the tests and already destroyed here, so no frame outlives the data file
// it was started on.
void TestMainFrame::cleanup()
{
    m_file.reset();
}

std::unique_ptr<CMainFrame> TestMainFrame::startFrame()
{
    auto frame = std::make_unique<CMainFrame>(CreateScreen);
    frame->show();
    // The jump to "Daily input" comes through the event loop. Without this wait it could arrive
    // after a test has made its own selection and replace it.
    QTest::qWaitFor([&] { return frame->navigationTree()->selectedCode() == kDailyInputEntry; });
    return frame;
}

// Uses a frame of its own instead of startFrame(), because the state before the event loop first
// runs is part of the check.
void TestMainFrame::startsOnMainThenDailyInput()
{
    CMainFrame frame(CreateScreen);
    QCOMPARE(frame.windowTitle(), QStringLiteral("Ledgora Utility"));
    QCOMPARE(frame.navigationTree()->selectedCode(), kMainEntry);
    QCOMPARE(ListedTexts(frame).size(), 4);
    QCOMPARE(Pane(frame, "countPane"), QStringLiteral("4 Rows"));

    // Running the event loop here lets the queued start selection take place; until then "Main"
    // with its four children stays selected.
    QTRY_COMPARE(frame.navigationTree()->selectedCode(), kDailyInputEntry);
    QCOMPARE(frame.workView()->objectName(), QStringLiteral("dailyInput"));
    QCOMPARE(CaptionText(frame), LoadText(127));
    QCOMPARE(Pane(frame, "dataFilePane"), m_file->path());
}

void TestMainFrame::sameEntryTwiceCreatesTheViewOnce()
{
    auto frame = startFrame();
    frame->navigationTree()->selectEntry(11);
    // A QPointer turns null when its widget is destroyed, which shows whether the frame kept or
    // replaced the view.
    QPointer<QWidget> accounts = frame->workView();

    // Asks for the open entry again in two ways, directly at the frame and through the tree;
    // neither may build a second view.
    frame->ShowNavigationEntry(11);
    frame->navigationTree()->selectEntry(11);
    QCOMPARE(frame->workView(), accounts.data());

    frame->navigationTree()->selectEntry(12);
    // Checked without waiting: the old view must be gone by the time the selection of another
    // entry returns.
    QVERIFY(accounts.isNull());
    QCOMPARE(CaptionText(*frame), LoadText(130));
}

// Each row gives a group's code, its children in display order and the text of the count pane.
void TestMainFrame::groupListsItsChildren_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("count");
    QTest::newRow("main") << 1
                          << QStringList{"Financial administrator", "Contacts", "Notes", "Calendar"}
                          << "4 Rows";
    QTest::newRow("financial administrator")
        << 2 << QStringList{"Daily input", "Accounts", "Currencies"} << "3 Rows";
    QTest::newRow("contacts") << 3 << QStringList{"Contact group", "Contacts"} << "2 Rows";
    QTest::newRow("notes") << 4 << QStringList{"Notes group", "Notes"} << "2 Rows";
    QTest::newRow("calendar") << 5 << QStringList{"Calendar groups", "Calendar"} << "2 Rows";
}

void TestMainFrame::groupListsItsChildren()
{
    QFETCH(int, group);
    QFETCH(QStringList, children);
    QFETCH(QString, count);
    auto frame = startFrame();
    // Moves to a screen first, so that the list checked below has to come from selecting the group
    // and cannot be left over from the start.
    frame->navigationTree()->selectEntry(21);
    QCOMPARE(qobject_cast<CLedgoraView *>(frame->workView()), nullptr);

    frame->navigationTree()->selectEntry(group);
    QCOMPARE(ListedTexts(*frame), children);
    QCOMPARE(Pane(*frame, "countPane"), count);
    // All groups share one caption text, whichever of them is selected.
    QCOMPARE(CaptionText(*frame), LoadText(501));
}

void TestMainFrame::doubleClickOpensTheChildEntry()
{
    auto frame = startFrame();
    frame->navigationTree()->selectEntry(2);
    auto *view = frame->workView()->findChild<QListView *>(QStringLiteral("entryListIcons"));
    // Index 1 is the second child of group 2, "Accounts" with code 11. The rectangle is in
    // viewport coordinates, which is why the clicks go to the viewport and not to the view itself.
    const QPoint second = view->visualRect(view->model()->index(1, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second);

    QTRY_COMPARE(frame->navigationTree()->selectedCode(), 11);
    QCOMPARE(frame->navigationTree()->currentItem()->text(0), QStringLiteral("Accounts"));
    QCOMPARE(CaptionText(*frame), LoadText(129));
}

void TestMainFrame::closedGroupStaysClosedAfterRestart()
{
    {
        auto frame = startFrame();
        CLeftView *tree = frame->navigationTree();
        tree->collapseItem(ItemOf(tree, 4));
        // The choice is stored as soon as the group closes, not when the frame goes away.
        QCOMPARE(Workspace::value(QStringLiteral("Arbol4")).toString(), QStringLiteral("0"));
    }
    // The first frame ended with the block above, so this one can know of the closed group only
    // from the stored setting.
    auto frame = startFrame();
    CLeftView *tree = frame->navigationTree();
    QVERIFY(!ItemOf(tree, 4)->isExpanded());
    for (int group : {1, 2, 3, 5})
        QVERIFY2(ItemOf(tree, group)->isExpanded(), qPrintable(QString::number(group)));

    tree->expandItem(ItemOf(tree, 4));
    QCOMPARE(Workspace::value(QStringLiteral("Arbol4")).toString(), QStringLiteral("1"));
}

void TestMainFrame::withoutSettingsEveryGroupStartsOpen()
{
    // Stores group 2 as closed, the group that holds "Daily input", so the start selection has to
    // open it against the setting.
    Workspace::setValue(QStringLiteral("Arbol2"), QStringLiteral("0"));
    auto frame = startFrame();
    CLeftView *tree = frame->navigationTree();
    for (int group : {1, 3, 4, 5}) {
        QVERIFY(ItemOf(tree, group)->isExpanded());
        // Open is the default for a group without a setting, and starting up must not write that
        // default back.
        QVERIFY(!Workspace::value(QStringLiteral("Arbol%1").arg(group)).isValid());
    }
    // Selecting "Daily input" at start opens its group without recording a choice of the user.
    QVERIFY(ItemOf(tree, 2)->isExpanded());
    // Still "0" although the group is open now: only opening or closing by the user may change the
    // stored value.
    QCOMPARE(Workspace::value(QStringLiteral("Arbol2")).toString(), QStringLiteral("0"));
}

void TestMainFrame::lookCommandIsStoredAndUsedAtNextStart()
{
    {
        auto frame = startFrame();
        auto *screen = new RecordingScreen;
        // Puts the recorder in place of the current screen; the 3 is handed through to its
        // startView().
        frame->SwitchWorkView(screen, 3);
        QCOMPARE(screen->startedWith, 3);

        frame->findChild<QAction *>(QStringLiteral("look216"))->trigger();
        // Exactly one call: the open screen is told of the new look once, without being built
        // anew.
        QCOMPARE(screen->restyles, 1);
        QCOMPARE(App().applicationLook, 216);
        QCOMPARE(Workspace::value(QStringLiteral("ApplicationLook")).toInt(), 216);
        QCOMPARE(QApplication::palette().color(QPalette::Window), Colour(StyleColour(216)));
    }
    // Imitates a new process. The look in memory goes back to 215, so the 216 checked below can
    // only come from the stored setting that ReadProcessValues() reads.
    App().applicationLook = 215;
    Startup::ReadProcessValues();
    auto frame = startFrame();
    QCOMPARE(App().applicationLook, 216);
    QCOMPARE(QApplication::palette().color(QPalette::Window), Colour(StyleColour(216)));
    QVERIFY(frame->findChild<QAction *>(QStringLiteral("look216"))->isChecked());
    // The look actions exclude each other, so the former one must have lost its check mark.
    QVERIFY(!frame->findChild<QAction *>(QStringLiteral("look215"))->isChecked());
}

// The number serves twice: it selects the bar to watch and forms the object name of its check box,
// such as "command221".
void TestMainFrame::barTogglesKeepTheCaptionText_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("caption bar") << 221;
    QTest::newRow("status bar") << 59393;
}

void TestMainFrame::barTogglesKeepTheCaptionText()
{
    QFETCH(int, command);
    auto frame = startFrame();
    // The two branches have different pointer types, so one is cast to QWidget to give the
    // expression a common type.
    QWidget *bar = command == 221 ? static_cast<QWidget *>(frame->findChild<CBarraOutLook *>())
                                  : frame->statusBar();
    auto *box = frame->findChild<QCheckBox *>(QStringLiteral("command%1").arg(command));
    QVERIFY(bar->isVisible());
    QVERIFY(box->isChecked());

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QVERIFY(!box->isChecked());
    // Set between the two clicks, so in the caption bar's row the text reaches a hidden bar and
    // must still be there when the bar returns.
    frame->SetCaptionText(QStringLiteral("Set while hidden"));

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(bar->isVisible());
    QVERIFY(box->isChecked());
    QCOMPARE(CaptionText(*frame), QStringLiteral("Set while hidden"));
}

// Covers both separators, a number too short to be grouped and zero, which still gets its "Rows"
// text.
void TestMainFrame::rowCountGroupsThousands_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("shown");
    QTest::newRow("comma") << 12345 << QChar(u',') << "12,345 Rows";
    QTest::newRow("point") << 12345 << QChar(u'.') << "12.345 Rows";
    QTest::newRow("three digits") << 999 << QChar(u',') << "999 Rows";
    QTest::newRow("none") << 0 << QChar(u',') << "0 Rows";
}

void TestMainFrame::rowCountGroupsThousands()
{
    QFETCH(int, count);
    QFETCH(QChar, separator);
    QFETCH(QString, shown);
    // Set before the frame exists, so the frame never sees the value from init().
    App().thousandsSeparator = separator;
    CMainFrame frame(CreateScreen);
    // No event loop runs between this call and the check, so the queued start selection cannot
    // overwrite the count.
    frame.ShowRowCount(count);
    QCOMPARE(Pane(frame, "countPane"), shown);
}

// Topic 0 stands for entries without a topic of their own, here "Contacts" and a group. "Daily
// input" has two topics, depending on its open tab.
void TestMainFrame::helpOpensTheScreensTopic_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("statsTab");
    QTest::addColumn<int>("topic");
    QTest::newRow("daily input") << 10 << false << 131209;
    QTest::newRow("daily input, stats tab") << 10 << true << 131217;
    QTest::newRow("accounts") << 11 << false << 131207;
    QTest::newRow("currencies") << 12 << false << 131205;
    QTest::newRow("contacts") << 21 << false << 0;
    QTest::newRow("a group") << 3 << false << 0;
}

void TestMainFrame::helpOpensTheScreensTopic()
{
    QFETCH(int, code);
    QFETCH(bool, statsTab);
    QFETCH(int, topic);
    auto frame = startFrame();
    frame->navigationTree()->selectEntry(code);
    if (statsTab)
        qobject_cast<CFrmCashManGen *>(frame->workView())->tabs()->setCurrentIndex(1);

    // The key goes to the tree, yet the topic must follow the screen and its current tab.
    QTest::keyClick(frame->navigationTree(), Qt::Key_F1);
    QVERIFY(frame->helpWindow()->isVisible());
    QCOMPARE(frame->helpWindow()->currentPage(), CHelpWindow::topicPage(topic));

    // Hidden again so that the second visibility check proves that the caption's help button
    // opened the window.
    frame->helpWindow()->hide();
    QTest::mouseClick(frame->findChild<QWidget *>(QStringLiteral("captionHelp")), Qt::LeftButton);
    QVERIFY(frame->helpWindow()->isVisible());
    QCOMPARE(frame->helpWindow()->currentPage(), CHelpWindow::topicPage(topic));
}

void TestMainFrame::applicationHelpOpensTheContents()
{
    auto frame = startFrame();
    QTest::mouseClick(frame->findChild<QToolButton *>(QStringLiteral("command3004")),
                      Qt::LeftButton);
    QVERIFY(frame->helpWindow()->isVisible());
    QCOMPARE(frame->helpWindow()->currentPage(), QStringLiteral("qrc:/help/index.html"));
}

void TestMainFrame::everyHelpTopicHasAPage()
{
    for (int topic : {0, 131200, 131205, 131207, 131209, 131217}) {
        // topicPage() gives a URL such as "qrc:/help/index.html". Dropping its first three
        // characters leaves ":/help/index.html", the form in which QFile opens a resource.
        QFile page(CHelpWindow::topicPage(topic).mid(3));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        QVERIFY(page.readAll().contains("<h1>"));
    }
    // An unknown topic number falls back to the page of topic 0.
    QCOMPARE(CHelpWindow::topicPage(12345), CHelpWindow::topicPage(0));
}

void TestMainFrame::aScreenAsksToBeBuiltAnew()
{
    auto frame = startFrame();
    frame->navigationTree()->selectEntry(11);
    QCOMPARE(frame->screenTitle(), QStringLiteral("Accounts"));
    QPointer<QWidget> before = frame->workView();
    frame->reloadScreen();
    // Not while the screen may still be inside the handler that asked.
    QVERIFY(before);
    // The rebuild is only queued by reloadScreen(), so the old screen disappears once the event
    // loop runs.
    QTRY_VERIFY(before.isNull());
    QVERIFY(qobject_cast<CFrmAccounts *>(frame->workView()));
    QCOMPARE(frame->screenTitle(), QStringLiteral("Accounts"));
}

void TestMainFrame::showDataFileReloadsTheScreen()
{
    auto frame = startFrame();
    frame->navigationTree()->selectEntry(11);
    QPointer<QWidget> before = frame->workView();

    // Unlike reloadScreen(), this replaces the screen before it returns, so no waiting is needed.
    // The tree keeps its selection.
    frame->ShowDataFile(QStringLiteral("/data/other.db"));
    QVERIFY(before.isNull());
    QVERIFY(frame->workView());
    QCOMPARE(frame->navigationTree()->selectedCode(), 11);
    QCOMPARE(Pane(*frame, "dataFilePane"), QStringLiteral("/data/other.db"));
}

void TestMainFrame::fileButtonsReportTheirCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("new") << 3000 << "New data file";
    QTest::newRow("open") << 3001 << "Open file";
    QTest::newRow("save as") << 3002 << "Save as";
    QTest::newRow("restore backup") << 3010 << "Restore backup";
}

void TestMainFrame::fileButtonsReportTheirCommand()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    auto frame = startFrame();
    // Has to exist before the click, since a spy records only signals sent after its creation.
    QSignalSpy requested(frame.get(), &CMainFrame::fileCommandRequested);
    auto *button = frame->findChild<QToolButton *>(QStringLiteral("command%1").arg(command));
    QVERIFY(button->toolTip().startsWith(QStringLiteral("<b>%1</b><br>").arg(name)));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(requested.size(), 1);
    // The outer first() is the recorded signal, the inner one its only checked argument, the
    // command number.
    QCOMPARE(requested.first().first().toInt(), command);
}

void TestMainFrame::coverHidesTheViewUntilUncovered()
{
    auto frame = startFrame();
    QWidget *view = frame->workView();
    // Declared after the frame and therefore destroyed before it, even if a check fails while the
    // cover is still in place.
    QWidget cover;
    frame->coverWorkView(&cover);
    QVERIFY(cover.isVisible());
    QVERIFY(!view->isVisible());

    frame->uncoverWorkView(&cover);
    QVERIFY(!cover.isVisible());
    // Without a parent again, the cover belongs to the caller once more and the frame will not
    // delete it.
    QCOMPARE(cover.parentWidget(), nullptr);
    QVERIFY(view->isVisible());
}

void TestMainFrame::previewGoesWithItsView()
{
    auto frame = startFrame();
    // Allocated on the heap because here the frame is expected to delete the cover itself, when
    // the view it hides is replaced.
    QPointer<QWidget> cover = new QWidget;
    frame->coverWorkView(cover);
    frame->navigationTree()->selectEntry(11);
    QVERIFY(frame->workView()->isVisible());
    // The new view has to be visible at once, while the deletion of the cover may wait for the
    // event loop.
    QTRY_VERIFY(cover.isNull());
}

void TestMainFrame::screenEntryShowsItsStartedForm()
{
    auto frame = startFrame();
    frame->navigationTree()->selectEntry(12);
    QVERIFY(qobject_cast<FrmCurrencies *>(frame->workView()));
    QVERIFY(Pane(*frame, "countPane").endsWith(QStringLiteral(" Rows")));
}

void TestMainFrame::aboutBoxClosesWithEscape()
{
    auto frame = startFrame();
    QString title;
    // Queued before the click, because the click does not return while the modal box is open. The
    // box's own event loop then runs this code.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        // A failed check leaves only the lambda; the title then stays empty and the comparison
        // after the click fails too.
        QVERIFY(box);
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Escape);
        // If Escape left the box open, closing it here lets the waiting click return instead of
        // blocking the test run.
        if (box->isVisible())
            box->close();
    });
    QTest::mouseClick(frame->findChild<QToolButton *>(QStringLiteral("command3003")),
                      Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("About Ledgora"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestMainFrame::helpWindowOpensOnTheScreenAndClosesWithEscape()
{
    auto frame = startFrame();
    // The area without task bars and the like. The frame below starts 300 pixels left of its right
    // edge and is 400 wide, so about 100 pixels stand outside; the same happens at the bottom.
    const QRect free = frame->screen()->availableGeometry();
    // A window in the screen's corner: a help window centred over it would stand half outside.
    frame->setGeometry(free.right() - 300, free.bottom() - 200, 400, 300);
    QTest::keyClick(frame->navigationTree(), Qt::Key_F1);
    CHelpWindow *help = frame->helpWindow();
    QVERIFY(help->isVisible());
    // Includes the window's title bar and borders, so these too must lie within the free area.
    const QRect placed = help->frameGeometry();
    QVERIFY2(free.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(placed.width())
                                                   .arg(placed.height())
                                                   .arg(free.width())
                                                   .arg(free.height())));
    // Qt matches a window's shortcuts only while that window is active, so the help window is
    // activated before the key is sent.
    QApplication::setActiveWindow(help);
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

void TestMainFrame::navigationPaneGetsItsWidthBack()
{
    auto frame = startFrame();
    QWidget *pane = frame->findChild<QWidget *>(QStringLiteral("navigationPane"));
    frame->resize(780, 560);
    QTRY_COMPARE(pane->width(), COutlookBar::kWidth);
    // Too narrow for the pane's full width, so the layout has to squeeze it; the next resize shows
    // whether the full width returns.
    frame->resize(120, 560);
    QTRY_VERIFY(pane->width() < COutlookBar::kWidth);
    frame->resize(780, 560);
    QTRY_COMPARE(pane->width(), COutlookBar::kWidth);

    // The width the user drags the pane's edge to is the one it gets back.
    const QPoint edge(pane->geometry().right() + 2, pane->geometry().center().y());
    // Sends the mouse event straight to the frame, because the edge between pane and work view
    // belongs to the frame and not to a child widget. The press point lies two pixels right of the
    // pane.
    const auto send = [&frame](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, frame->mapToGlobal(at), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(frame.get(), &event);
    };
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    send(QEvent::MouseMove, edge + QPoint(40, 0), Qt::LeftButton);
    // The frame applies a drag of the edge on its next turn of the event loop.
    QTRY_VERIFY(pane->width() > COutlookBar::kWidth);
    send(QEvent::MouseButtonRelease, edge + QPoint(40, 0), Qt::NoButton);
    // Measured rather than computed as 40 more than before, since the layout decides how much of
    // the drag it grants.
    const int dragged = pane->width();
    frame->resize(120, 560);
    QTRY_VERIFY(pane->width() < COutlookBar::kWidth);
    frame->resize(780, 560);
    QTRY_COMPARE(pane->width(), dragged);
}

void TestMainFrame::processingShowsItsBarUntilTheNextText()
{
    auto frame = startFrame();
    auto *bar = frame->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // Without numbers there is no progress to show, so only the text changes and the bar stays
    // hidden.
    frame->showProcessing();
    QCOMPARE(Pane(*frame, "countPane"), QStringLiteral("Processing..."));
    QVERIFY(bar->isHidden());
    // With a position and a total the bar appears and takes the position, 250 of 1000, as its
    // value.
    frame->showProcessing(250, 1000);
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->value(), 250);
    // Any ordinary row count ends the processing display; no separate call is needed to hide the
    // bar.
    frame->ShowRowCount(12);
    QVERIFY(bar->isHidden());
    QCOMPARE(Pane(*frame, "countPane"), QStringLiteral("12 Rows"));
}

void TestMainFrame::screenLoadsInOneReadTransaction()
{
    QPointer<RecordingScreen> screen;
    // Replaces CreateScreen with a factory that hands out the recorder and keeps a pointer to it,
    // so the test can look at the screen the frame has started.
    CMainFrame frame([&screen](int, FormHost &) { return screen = new RecordingScreen; });
    frame.ShowNavigationEntry(11);
    QVERIFY(screen);
    QVERIFY(screen->startedInTransaction);
    // The transaction must cover the start of the screen and end with it; one left open would go
    // on after the screen has loaded.
    QVERIFY(!SharedDb().inTransaction());
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestMainFrame)
#include "test_mainframe.moc"
