#pragma once

#include <QApplication>

// The application object. It is the one place where a database error raised while handling an
// event is caught: the user sees its message and the program goes on. Rows that readers left out
// as data errors meanwhile are shown once, after the event.
class CLedgoraApp : public QApplication
{
    Q_OBJECT

  public:
    CLedgoraApp(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
