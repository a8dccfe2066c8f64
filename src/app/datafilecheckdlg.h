#pragma once

#include <QDialog>
#include <QStringList>

class CMainFrame;

// The findings of "Check data file" on the data file in use: a line that sums them up and the
// list of them, one per line, each naming the table and row it concerns.
class CDataFileCheckDlg : public QDialog
{
    Q_OBJECT

  public:
    CDataFileCheckDlg(const QString &dataFile, const QStringList &findings,
                      QWidget *parent = nullptr);
};

// Answers the Files panel's "Check data file" (command 3005): checks the file in use and shows
// the findings.
void ConnectDataFileCheck(CMainFrame &frame);
