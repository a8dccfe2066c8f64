#pragma once

#include <vector>

#include <QDialog>

#include "exchange/backups.h"

class QPushButton;
class QTreeWidget;

// The list of the backups of the data file in use, newest first, with when each was made, its
// size and its operations; the one chosen is the one to bring back.
class CFrmRestoreBackup : public QDialog
{
    Q_OBJECT

  public:
    CFrmRestoreBackup(const QString &dataFile, std::vector<BackupFile> backups,
                      QWidget *parent = nullptr);

    // The backup chosen with "&Restore" or a double click; empty before that.
    QString chosenBackup() const { return m_chosen; }
    QTreeWidget *list() const { return m_list; }

  private:
    void choose();
    void enableRestore();

    std::vector<BackupFile> m_backups;
    QTreeWidget *m_list;
    QPushButton *m_restore;
    QString m_chosen;
};
