#pragma once

#include <QHash>
#include <QWidget>

#include "shell/applicationmenu.h"

class QAbstractButton;
class QAction;
class QActionGroup;
class QMenu;

// The ribbon: a tab row with the application button (the recent data files and the looks), the
// one category "Files Administration" and the "Window Styles" button, over the category's panels.
// It only reports the number of the command the user picked, or the recent file; the frame
// decides what each does and tells the ribbon which boxes are ticked and which look is current.
class CCustRibbon : public QWidget
{
    Q_OBJECT

  public:
    explicit CCustRibbon(QWidget *parent = nullptr);

    // Ticks or clears the check box of `command`.
    void setChecked(int command, bool checked);
    // Puts the check mark of the look menus on `look`.
    void setCurrentLook(int look);
    void setRecentFiles(RecentFilesSource source);

  signals:
    void commandTriggered(int command);
    void recentFileChosen(const QString &path);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QWidget *createTabRow();
    QWidget *createPanels();
    QAbstractButton *createElement(int index);
    QMenu *createLookMenu(int firstLook);

    QActionGroup *m_looks;
    CApplicationMenu *m_applicationMenu = nullptr;
    QHash<int, QAbstractButton *> m_buttons;
};
