/*
 * Wraps the tasks panel in a tab page and passes view start and restyling on to it, since the
 * panel is a form of its own on the same host.
 */
#include "organizer/ui/frmtaskgen.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "organizer/ui/frmtasks.h"
#include "shell/navigationicons.h"

namespace {
constexpr int kDataViewPicture = 3;
}

CFrmTaskGen::CFrmTaskGen(FormHost &host, QWidget *parent)
    : CFormBase(host, parent), m_tabs(new QTabWidget(this)), m_panel(new CFrmTasks(host))
{
    m_tabs->setObjectName(QStringLiteral("tabs"));
    // Adding the page also gives the panel, created without a parent, its owner.
    m_tabs->addTab(m_panel, NavigationIcon(kDataViewPicture), tr("Data View"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
}

void CFrmTaskGen::startView(int argument)
{
    m_panel->startView(argument);
}

void CFrmTaskGen::restyle()
{
    CFormBase::restyle();
    m_panel->restyle();
}
