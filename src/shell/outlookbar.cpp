#include "shell/outlookbar.h"

#include <QToolBox>

#include "data/stringtable.h"
#include "data/workspace.h"
#include "shell/leftview.h"
#include "shell/navigationicons.h"

namespace {

constexpr int kTitleText = 252;
constexpr int kOrganizerText = 120;

} // namespace

COutlookBar::COutlookBar(QWidget *parent)
    : QDockWidget(LoadText(kTitleText), parent), m_tree(new CLeftView),
      m_animated(Workspace::value(QStringLiteral("OutlookAnimation"), 1).toInt() != 0)
{
    setObjectName(QStringLiteral("navigationPane"));
    // Without a menu to bring it back, a closed pane would be lost for good.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto *pages = new QToolBox;
    pages->setObjectName(QStringLiteral("navigationPages"));
    pages->addItem(m_tree, FrameIcon(QStringLiteral("folder-open")), LoadText(kOrganizerText));
    setWidget(pages);
}
