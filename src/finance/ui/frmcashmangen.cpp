/*
 * Joins the list of daily inputs and their statistics as two tabs of one screen. The data view is
 * started first, then the statistics are loaded, pointed at it and connected to its signals. From
 * then on a general change of the shown rows recomputes everything, while a single appended row is
 * just counted in.
 */
#include "finance/ui/frmcashmangen.h"

#include <QResizeEvent>
#include <QTabWidget>

#include "data/stringtable.h"
#include "finance/ui/frmcashmanager.h"
#include "finance/ui/frmcashmantotals.h"
#include "shell/navigationicons.h"

namespace {

constexpr int kDataViewText = 125;
constexpr int kStatsText = 126;
constexpr int kDataViewPicture = 3;
constexpr int kStatsPicture = 7;
constexpr int kStatsHelpTopic = 131217;
constexpr int kNarrowestLaidOutWidth = 300;
constexpr int kEdge = 3; // left free on the right and at the bottom

} // namespace

CFrmCashManGen::CFrmCashManGen(FormHost &host, QWidget *parent)
    : CFormBase(host, parent), m_tabs(new QTabWidget(this)), m_dataView(new CFrmCashManager(host)),
      m_statistics(new CFrmCashManTotals)
{
    setObjectName(QStringLiteral("dailyInput"));
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setDocumentMode(false);
    // The two pages are created without a parent; addTab places them in the tab widget, which then
    // owns them.
    m_tabs->addTab(m_dataView, NavigationIcon(kDataViewPicture), LoadText(kDataViewText));
    m_tabs->addTab(m_statistics, NavigationIcon(kStatsPicture), LoadText(kStatsText));
    m_tabs->setCurrentIndex(0);
}

void CFrmCashManGen::startView(int argument)
{
    m_dataView->startView(argument);
    m_statistics->load();
    m_statistics->setDataView(m_dataView);
    connect(m_dataView, &CFrmCashManager::shownRowsChanged, m_statistics,
            &CFrmCashManTotals::RecomputeStatistics);
    connect(m_dataView, &CFrmCashManager::shownRowAppended, m_statistics,
            &CFrmCashManTotals::countAppendedRow);
    // The signals were connected after the data view had started, so its first rows were not
    // announced; this call makes the first totals.
    m_statistics->RecomputeStatistics();
}

void CFrmCashManGen::restyle()
{
    CFormBase::restyle();
    m_dataView->restyle();
    m_statistics->restyle();
}

int CFrmCashManGen::helpTopic(int entryTopic) const
{
    return m_tabs->currentWidget() == m_statistics ? kStatsHelpTopic : entryTopic;
}

void CFrmCashManGen::resizeEvent(QResizeEvent *event)
{
    CFormBase::resizeEvent(event);
    const QSize size = event->size();
    // At such sizes the tabs keep their last geometry instead of being squeezed. From 300 pixels
    // on they follow the window: 800 by 600 gives them 797 by 597.
    if (size.width() < kNarrowestLaidOutWidth || size.height() <= 1)
        return;
    m_tabs->setGeometry(0, 0, size.width() - kEdge, size.height() - kEdge);
}
