#pragma once

#include <functional>

#include <QList>
#include <QMenu>

#include "data/recentfiles.h"

// The recent data files as the application menu lists them, asked for each time it opens.
using RecentFilesSource = std::function<QList<RecentFile>()>;

// The menu of the ribbon's application button: the recent data files, newest first, with the
// date each was last used, over the looks. A file that is not there any more is greyed with its
// path and can still be chosen, so the program can say what became of it.
class CApplicationMenu : public QMenu
{
    Q_OBJECT

  public:
    CApplicationMenu(const QList<QAction *> &looks, QWidget *parent = nullptr);

    void setRecentFiles(RecentFilesSource source);

  signals:
    void recentFileChosen(const QString &path);

  protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

  private:
    void fill();

    QList<QAction *> m_looks;
    RecentFilesSource m_recentFiles;
};
