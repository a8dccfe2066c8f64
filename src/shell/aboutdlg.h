#pragma once

#include <QDialog>

// The About box: the program's name, version and purpose and the components it is built with,
// each a link to its web page. It has no buttons and closes with Esc or its close box.
class CAboutDlg : public QDialog
{
    Q_OBJECT

  public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};
