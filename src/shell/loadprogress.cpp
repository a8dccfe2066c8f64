#include "shell/loadprogress.h"

#include "shell/formhost.h"

namespace {

// A load shorter than this shows no bar: it would only flash.
constexpr qint64 kBarAfterMs = 500;

} // namespace

CLoadProgress::CLoadProgress(FormHost &host, qint64 total) : m_host(host), m_total(total)
{
    m_clock.start();
    m_host.showProcessing();
}

void CLoadProgress::report(qint64 done)
{
    if (m_total > 0 && m_clock.elapsed() >= kBarAfterMs)
        m_host.showProcessing(done, m_total);
}
