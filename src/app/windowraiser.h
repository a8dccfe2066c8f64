#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QLocalServer;

// Lets a second start of the program on the data file in use bring this window to the front
// instead of opening the file again: it listens, for this user only, on a local socket named
// after that file, and answers a request to come forward by calling `raise`.
class CWindowRaiser : public QObject
{
    Q_OBJECT

  public:
    CWindowRaiser(std::function<void()> raise, QObject *parent = nullptr);

    // Listens for `dataFile` from now on, in place of the file listened for before.
    void listenFor(const QString &dataFile);
    QString serverName() const;

  private:
    void answer();

    std::function<void()> m_raise;
    QLocalServer *m_server;
};

// Asks the window that has `dataFile` in use to come to the front; false when none answers
// within `timeoutMs`.
bool RaiseWindowOf(const QString &dataFile, int timeoutMs = 3000);
