/*
 * Ties the navigation tree, ribbon, status bar and working area together. A selection in the tree
 * reaches ShowNavigationEntry(), which fills an entry list for a group or builds a screen through
 * the factory, and SwitchWorkView() puts a new view in place of the old one. m_shownCode holds the
 * code on show so that selecting it again does nothing; resetting it to 0 forces a rebuild. Ribbon
 * commands pass through runCommand(), which runs the frame's own and emits signals for the file
 * and exchange ones.
 */
#include "shell/mainframe.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "data/appvalues.h"
#include "data/database.h"
#include "data/formatamount.h"
#include "data/stringtable.h"
#include "data/transaction.h"
#include "data/workspace.h"
#include "shell/aboutdlg.h"
#include "shell/barraoutlook.h"
#include "shell/custribbon.h"
#include "shell/helpwindow.h"
#include "shell/ledgoraview.h"
#include "shell/leftview.h"
#include "shell/looks.h"
#include "shell/navigationentries.h"
#include "shell/outlookbar.h"
#include "shell/workview.h"

namespace {

constexpr int kTitleText = 128;
constexpr int kRowsText = 121;
constexpr int kProcessingText = 399;
constexpr int kGroupCaptionText = 501;

constexpr int kStatusBarCommand = 59393;
constexpr int kCaptionBarCommand = 221;
constexpr int kScreenHelpCommand = 220;
// The working area keeps at least this width when the navigation pane gets its width back.
constexpr int kLeastWorkWidth = 300;

// The working area of a navigation code that has no screen.
QWidget *CreatePlaceholder()
{
    auto *placeholder = new QWidget;
    placeholder->setObjectName(QStringLiteral("placeholderView"));
    return placeholder;
}

bool IsFileCommand(int command)
{
    // 3003 and 3004 are left out because runCommand() answers them from its own table.
    return (command >= 3000 && command <= 3002) || command == 3005 || command == 3010;
}

// The commands of the "Exchange" panel (number 3100).
bool IsExchangeCommand(int command)
{
    return command > 3100 && command < 3200;
}

// Restores the cursor however the look switch ends.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

CMainFrame::CMainFrame(ScreenFactory createScreen, QWidget *parent)
    : QMainWindow(parent), m_createScreen(std::move(createScreen)), m_ribbon(new CCustRibbon),
      m_navigation(new COutlookBar), m_caption(new CBarraOutLook),
      m_navigationWidth(COutlookBar::kWidth)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(LoadText(kTitleText));
    // Works this early because the initialiser list has made the ribbon and m_view is still null,
    // so there is no screen to restyle.
    applyLook(IsLookCommand(App().applicationLook) ? App().applicationLook : kDefaultLook);

    setMenuWidget(m_ribbon);
    connect(m_ribbon, &CCustRibbon::commandTriggered, this, &CMainFrame::runCommand);
    connect(m_ribbon, &CCustRibbon::recentFileChosen, this, &CMainFrame::recentFileRequested);
    // The panes must exist before ShowDataFile() below writes to them.
    createStatusBar();

    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    addDockWidget(Qt::LeftDockWidgetArea, m_navigation);
    resizeDocks({m_navigation}, {COutlookBar::kWidth}, Qt::Horizontal);

    createWorkArea();
    connect(m_caption, &CBarraOutLook::helpRequested, this,
            [this] { runCommand(kScreenHelpCommand); });
    m_ribbon->setChecked(kStatusBarCommand, true);
    m_ribbon->setChecked(kCaptionBarCommand, true);

    // The action belongs to the frame itself, so its key works without a menu entry.
    auto *help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &CMainFrame::showScreenHelp);
    addAction(help);

    // An empty entry list gives the working area a view from the start; m_view is not null after
    // this.
    SwitchWorkView(new CLedgoraView, 0);
    ShowDataFile(App().currentDataFile);
    // Connected before startSelection(), so that a selection made there already fills the working
    // area.
    connect(navigationTree(), &CLeftView::entrySelected, this, &CMainFrame::ShowNavigationEntry);
    navigationTree()->startSelection();
}

void CMainFrame::runCommand(int command)
{
    struct FrameCommand
    {
        int command;
        void (CMainFrame::*run)();
    };
    static constexpr FrameCommand kCommands[] = {
        {kStatusBarCommand, &CMainFrame::toggleStatusBar},
        {kCaptionBarCommand, &CMainFrame::toggleCaptionBar},
        {3003, &CMainFrame::showAbout},
        {3004, &CMainFrame::showApplicationHelp},
        {kScreenHelpCommand, &CMainFrame::showScreenHelp},
    };
    if (IsLookCommand(command)) {
        applyLook(command);
        return;
    }
    if (IsFileCommand(command)) {
        emit fileCommandRequested(command);
        return;
    }
    if (IsExchangeCommand(command)) {
        emit exchangeCommandRequested(command);
        return;
    }
    // A number that is in none of the ranges above nor in the table has no effect.
    for (const FrameCommand &entry : kCommands) {
        if (entry.command == command)
            (this->*entry.run)();
    }
}

bool CMainFrame::event(QEvent *event)
{
    // The base class handles the release first, so the width is read after the drag has ended. A
    // floating pane is skipped because its width says nothing about the docked one.
    const bool handled = QMainWindow::event(event);
    // The frame itself gets the mouse only on the separators between the pane and the work
    // area: a release there ends a drag of the pane's edge.
    if (event->type() == QEvent::MouseButtonRelease && !m_navigation->isFloating())
        m_navigationWidth = m_navigation->width();
    return handled;
}

void CMainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // With a remembered width of 250, a window of 500 allows the pane min(250, 200) = 200, and one
    // of 600 gives it 250 again. The pane is only ever widened here; m_navigationWidth stays as it
    // was, or the squeezed width would replace the user's.
    const int wanted = std::min(m_navigationWidth, width() - kLeastWorkWidth);
    if (!m_navigation->isFloating() && m_navigation->width() < wanted)
        resizeDocks({m_navigation}, {wanted}, Qt::Horizontal);
}

void CMainFrame::ShowNavigationEntry(int code)
{
    const NavigationEntry *entry = FindNavigationEntry(code);
    if (!entry || code == m_shownCode)
        return;
    if (IsNavigationGroup(code)) {
        showGroup(code);
    } else {
        // One read transaction for building and loading the screen, so that what it shows is
        // one state of the file even while another program writes to it.
        const ReadTransaction transaction;
        // A screen that fails to build leaves the old view and the code shown with it.
        QWidget *screen = m_createScreen ? m_createScreen(code, *this) : nullptr;
        // A null screen means the factory has none for this code, or there is no factory.
        if (!screen)
            screen = CreatePlaceholder();
        // Set before the switch, so that a screen calling screenTitle() or currentHelpTopic()
        // while it starts gets its own entry.
        m_shownCode = code;
        // The screen shows its own count once it has loaded; until then no stale one.
        setStatusText(QString());
        SwitchWorkView(screen, entry->argument);
        SetCaptionText(LoadText(entry->captionNumber));
    }
    // SwitchWorkView() gave the focus to the new view; it goes back to the tree so that the
    // keyboard can move on through the entries.
    navigationTree()->setFocus();
}

void CMainFrame::SwitchWorkView(QWidget *view, int argument)
{
    // Has to happen while the old view still exists, since uncovering shows m_view and gives it
    // the focus.
    if (QWidget *cover = m_cover) {
        // A print preview still shown belongs to the view being replaced and goes with it.
        uncoverWorkView(cover);
        // Uncovering leaves the cover without a parent, so nothing else would destroy it here.
        cover->deleteLater();
    }
    // The old view dies at once. Code running inside one of its handlers must therefore queue the
    // switch, as reloadScreen() and openListedEntry() do.
    delete m_view;
    m_view = view;
    // Null for any other view, so m_entryList never points to a deleted list.
    m_entryList = qobject_cast<CLedgoraView *>(view);
    if (m_entryList)
        connect(m_entryList, &CLedgoraView::entryActivated, this, &CMainFrame::openListedEntry);
    m_workLayout->addWidget(view, 1);
    view->show();
    view->setFocus();
    // Started last: the screen is then m_view, laid out and shown, and its calls back into the
    // frame act on it.
    if (auto *screen = dynamic_cast<WorkView *>(view))
        screen->startView(argument);
}

void CMainFrame::ShowDataFile(const QString &path)
{
    m_dataFilePane->setText(path);
    m_readOnlyPane->setVisible(SharedDb().isOpen() && SharedDb().isReadOnly());
    // No entry has code 0, so the check for the code already shown lets the same screen be built
    // again from the new file.
    m_shownCode = 0;
    ShowNavigationEntry(navigationTree()->selectedCode());
    emit dataFileShown(path);
}

void CMainFrame::SetCaptionText(const QString &text)
{
    m_caption->setCaptionText(text);
}

void CMainFrame::setRecentFiles(RecentFilesSource source)
{
    m_ribbon->setRecentFiles(std::move(source));
}

int CMainFrame::currentHelpTopic() const
{
    const NavigationEntry *entry = FindNavigationEntry(m_shownCode);
    const int topic = entry ? entry->helpTopic : 0;
    // A WorkView has the last word on the topic; it is handed the entry's as a starting point.
    if (const auto *screen = dynamic_cast<const WorkView *>(m_view))
        return screen->helpTopic(topic);
    return topic;
}

void CMainFrame::ShowRowCount(int count)
{
    setStatusText(FormatAmount(count, 0) + u' ' + LoadText(kRowsText));
}

void CMainFrame::setStatusText(const QString &text)
{
    // A new status text ends the processing display, so ShowRowCount() also removes the bar.
    m_progress->hide();
    m_countPane->setText(text);
}

void CMainFrame::showProcessing(qint64 done, qint64 total)
{
    m_countPane->setText(LoadText(kProcessingText));
    // 250 steps of 2000 give 250 * 1000 / 2000 = 125, and more steps than expected stay at 1000.
    // Without a total the bar is left as it is.
    if (total > 0) {
        // The bar counts in thousandths: its range is an int.
        m_progress->setValue(int(std::clamp<qint64>(done * 1000 / total, 0, 1000)));
        m_progress->show();
    }
    // The work goes on without the event loop; only what is painted now is seen.
    statusBar()->repaint();
}

void CMainFrame::coverWorkView(QWidget *cover)
{
    // There is one cover at a time. The earlier one is only detached, not destroyed.
    if (m_cover)
        uncoverWorkView(m_cover);
    m_cover = cover;
    m_view->hide();
    m_workLayout->addWidget(cover, 1);
    cover->show();
}

void CMainFrame::uncoverWorkView(QWidget *cover)
{
    // A cover that the frame has already taken away may still ask to be uncovered; the current one
    // must not suffer for it.
    if (cover != m_cover)
        return;
    m_workLayout->removeWidget(cover);
    cover->hide();
    // Without a parent the cover no longer dies with the frame; whoever holds it has to destroy
    // it.
    cover->setParent(nullptr);
    m_cover = nullptr;
    m_view->show();
    m_view->setFocus();
}

void CMainFrame::reloadScreen()
{
    // Queued, because the rebuild deletes the current screen, which may be the caller. The code is
    // reset inside the queued call, just before it is compared.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_shownCode = 0;
            ShowNavigationEntry(navigationTree()->selectedCode());
        },
        Qt::QueuedConnection);
}

QString CMainFrame::screenTitle() const
{
    const NavigationEntry *entry = FindNavigationEntry(m_shownCode);
    return entry ? LoadText(entry->textNumber) : QString();
}

CLeftView *CMainFrame::navigationTree() const
{
    return m_navigation->tree();
}

CHelpWindow *CMainFrame::helpWindow()
{
    // Made on first use and then kept; as a child of the frame it is destroyed with it.
    if (!m_help)
        m_help = new CHelpWindow(this);
    return m_help;
}

void CMainFrame::createStatusBar()
{
    m_dataFilePane = new QLabel;
    m_dataFilePane->setObjectName(QStringLiteral("dataFilePane"));
    m_readOnlyPane = new QLabel(tr("read-only"));
    m_readOnlyPane->setObjectName(QStringLiteral("readOnlyPane"));
    m_readOnlyPane->hide();
    m_countPane = new QLabel(LoadText(kProcessingText));
    m_countPane->setObjectName(QStringLiteral("countPane"));
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumSize(160, 14);
    m_progress->hide();
    statusBar()->addWidget(m_dataFilePane);
    statusBar()->addWidget(m_readOnlyPane);
    // The empty widget takes all spare width and so keeps the file panes at the left.
    statusBar()->addWidget(new QWidget, 1);
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->addPermanentWidget(m_countPane);
}

void CMainFrame::createWorkArea()
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("workArea"));
    m_workLayout = new QVBoxLayout(area);
    m_workLayout->setContentsMargins(0, 0, 0, 0);
    m_workLayout->setSpacing(0);
    // Added first, so the views and covers that follow with stretch 1 lie below it and fill the
    // remaining height.
    m_workLayout->addWidget(m_caption);
    setCentralWidget(area);
}

void CMainFrame::applyLook(int look)
{
    WaitCursor wait;
    // The number and the palette are both in place before restyle(), so a screen that reads either
    // finds the new look.
    App().applicationLook = look;
    ApplyLook(look);
    m_ribbon->setCurrentLook(look);
    if (auto *screen = dynamic_cast<WorkView *>(m_view))
        screen->restyle();
    update();
    Workspace::setValue(QStringLiteral("ApplicationLook"), look);
}

void CMainFrame::toggleStatusBar()
{
    // isHidden() tells whether the bar itself was switched off; isVisible() would also be false
    // while the frame is not on screen.
    statusBar()->setVisible(statusBar()->isHidden());
    m_ribbon->setChecked(kStatusBarCommand, !statusBar()->isHidden());
}

void CMainFrame::toggleCaptionBar()
{
    m_caption->setVisible(m_caption->isHidden());
    m_ribbon->setChecked(kCaptionBarCommand, !m_caption->isHidden());
}

void CMainFrame::showAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::showApplicationHelp()
{
    helpWindow()->showTopic(CHelpWindow::kContentsTopic);
}

void CMainFrame::showScreenHelp()
{
    helpWindow()->showTopic(currentHelpTopic());
}

void CMainFrame::showGroup(int code)
{
    // Moving from one group to another refills the list already there instead of replacing it.
    if (!m_entryList)
        SwitchWorkView(new CLedgoraView, 0);
    // openListedEntry() finds the children of this code again, so it must match the rows listed
    // below.
    m_shownCode = code;
    m_entryList->clear();
    const auto children = NavigationChildren(code);
    for (const NavigationEntry *child : children)
        m_entryList->addEntry(LoadText(child->textNumber), child->picture);
    ShowRowCount(int(children.size()));
    SetCaptionText(LoadText(kGroupCaptionText));
}

void CMainFrame::openListedEntry(int row)
{
    // Rows follow the order in which showGroup() added the children: with group 2 shown, row 1 is
    // code 11. Selecting that code in the tree then opens it through ShowNavigationEntry().
    const auto children = NavigationChildren(m_shownCode);
    if (row < 0 || row >= int(children.size()))
        return;
    // Opening the entry destroys the list, which is still inside its double-click handler.
    const int code = children[row]->code;
    QMetaObject::invokeMethod(
        this, [this, code] { navigationTree()->selectEntry(code); }, Qt::QueuedConnection);
}
