#pragma once

#include <QMainWindow>

#include "shell/applicationmenu.h"
#include "shell/formhost.h"
#include "shell/screenfactory.h"

class CBarraOutLook;
class CCustRibbon;
class CHelpWindow;
class CLedgoraView;
class CLeftView;
class COutlookBar;
class QLabel;
class QProgressBar;
class QVBoxLayout;

// The program's main window. It owns the ribbon, the status bar, the navigation pane, the caption
// bar and the working area's one view, which it replaces whenever the navigation asks for another
// screen; the screens reach it as their FormHost.
class CMainFrame : public QMainWindow, public FormHost
{
    Q_OBJECT

  public:
    // `createScreen` makes the screen of each navigation code.
    explicit CMainFrame(ScreenFactory createScreen, QWidget *parent = nullptr);

    // Fills the working area for navigation code `code`; the code shown last does nothing.
    void ShowNavigationEntry(int code);
    // Destroys the working area's view and puts `view` in its place, then starts it with
    // `argument` when it is a WorkView. The frame owns `view`.
    void SwitchWorkView(QWidget *view, int argument);
    // Shows `path` in the left status pane, "read-only" beside it while the file takes no
    // change, and reloads the current screen from it.
    void ShowDataFile(const QString &path);
    // The caption bar's text; kept while the bar is hidden.
    void SetCaptionText(const QString &text);
    // Runs the command of number `command` as the ribbon would.
    void runCommand(int command);
    // Where the application menu finds the recent data files.
    void setRecentFiles(RecentFilesSource source);
    // The help topic of the screen shown now.
    int currentHelpTopic() const;

    void ShowRowCount(int count) override;
    void setStatusText(const QString &text) override;
    void showProcessing(qint64 done = 0, qint64 total = 0) override;
    void coverWorkView(QWidget *cover) override;
    void uncoverWorkView(QWidget *cover) override;
    void reloadScreen() override;
    QString screenTitle() const override;

    QWidget *workView() const { return m_view; }
    CLeftView *navigationTree() const;
    CHelpWindow *helpWindow();

  signals:
    // A data-file command (3000 new, 3001 open, 3002 save as, 3005 check, 3010 restore backup)
    // was chosen.
    void fileCommandRequested(int command);
    // A command of the "Exchange" panel (3101 to 3199; 3101 imports CSV) was chosen.
    void exchangeCommandRequested(int command);
    // A recent data file was chosen from the application menu.
    void recentFileRequested(const QString &path);
    // ShowDataFile() has shown the data file `path`.
    void dataFileShown(const QString &path);

  protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void createStatusBar();
    void createWorkArea();
    void applyLook(int look);
    void toggleStatusBar();
    void toggleCaptionBar();
    void showAbout();
    void showApplicationHelp();
    void showScreenHelp();
    void showGroup(int code);
    void openListedEntry(int row);

    ScreenFactory m_createScreen;
    CCustRibbon *m_ribbon;
    COutlookBar *m_navigation;
    CBarraOutLook *m_caption;
    QLabel *m_dataFilePane;
    QLabel *m_readOnlyPane;
    QLabel *m_countPane;
    QProgressBar *m_progress;
    QVBoxLayout *m_workLayout;
    QWidget *m_view = nullptr;
    CLedgoraView *m_entryList = nullptr; // m_view while it is the entry list
    QWidget *m_cover = nullptr;
    CHelpWindow *m_help = nullptr;
    int m_shownCode = 0;
    // The navigation pane's width as the user left it; a narrow window squeezes the pane, and
    // it gets this width back when there is room again.
    int m_navigationWidth;
};
