#pragma once

#include <QElapsedTimer>

class FormHost;

// The feedback of a load that holds the event loop: "Processing..." on the host's status bar
// from the start and, once the load has taken half a second, a bar of how far it has come.
class CLoadProgress
{
  public:
    // `total` is the number of steps expected; 0 when unknown (no bar).
    CLoadProgress(FormHost &host, qint64 total);

    void report(qint64 done);

  private:
    FormHost &m_host;
    qint64 m_total;
    QElapsedTimer m_clock;
};
