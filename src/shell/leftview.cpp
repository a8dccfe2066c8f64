/*
 * Builds a tree from the navigation entries, keeps each item in a hash by its code and reports a
 * new current item as entrySelected(). The constructor inserts the entries and restores the groups
 * before it connects the signals, so neither step emits a selection or writes a setting. Later
 * toggles pass through groupToggled(), which saves them unless selectEntry() caused them.
 */
#include "shell/leftview.h"

#include <QHeaderView>
#include <QTimer>

#include "data/stringtable.h"
#include "data/workspace.h"
#include "shell/navigationentries.h"
#include "shell/navigationicons.h"

namespace {

constexpr int kStartDelayMs = 100;

QString GroupSetting(int code)
{
    return QStringLiteral("Arbol%1").arg(code);
}

int CodeOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace

CLeftView::CLeftView(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("navigationTree"));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    insertEntries();
    restoreGroupStates();

    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { groupToggled(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { groupToggled(item, false); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            emit entrySelected(CodeOf(current));
    });
}

void CLeftView::startSelection()
{
    selectEntry(kMainEntry);
    // The tree is the timer's context object, so destroying it within the delay drops the call.
    QTimer::singleShot(kStartDelayMs, this, [this] { selectEntry(kDailyInputEntry); });
}

void CLeftView::selectEntry(int code)
{
    QTreeWidgetItem *item = m_items.value(code);
    if (!item)
        return;
    // Groups opened on the way to the entry get their open icon but are not saved as the user's
    // choice.
    m_programmatic = true;
    for (QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    m_programmatic = false;
    setCurrentItem(item);
}

int CLeftView::selectedCode() const
{
    return CodeOf(currentItem());
}

void CLeftView::insertEntries()
{
    for (const NavigationEntry &entry : NavigationEntries()) {
        // A parent has to come before its children in the entries; if its code is not in the hash
        // yet, the entry lands at the top level.
        QTreeWidgetItem *parent = m_items.value(entry.parent);
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, LoadText(entry.textNumber));
        item->setIcon(0, NavigationIcon(entry.picture));
        item->setData(0, Qt::UserRole, entry.code);
        m_items.insert(entry.code, item);
    }
}

void CLeftView::restoreGroupStates()
{
    m_programmatic = true;
    for (const NavigationEntry &entry : NavigationEntries()) {
        if (!IsNavigationGroup(entry.code))
            continue;
        const QString state = Workspace::value(GroupSetting(entry.code)).toString();
        QTreeWidgetItem *item = m_items.value(entry.code);
        // Only a stored "0" closes a group; any other text, an empty one included, opens it.
        const bool open = state != QLatin1String("0");
        item->setExpanded(open);
        // Set by hand, because groupToggled() is not connected yet when the constructor runs this.
        item->setIcon(0, NavigationIcon(open ? kOpenGroupPicture : kClosedGroupPicture));
    }
    m_programmatic = false;
}

void CLeftView::groupToggled(QTreeWidgetItem *item, bool open)
{
    const int code = CodeOf(item);
    if (!IsNavigationGroup(code))
        return;
    item->setIcon(0, NavigationIcon(open ? kOpenGroupPicture : kClosedGroupPicture));
    if (!m_programmatic)
        Workspace::setValue(GroupSetting(code), open ? QStringLiteral("1") : QStringLiteral("0"));
}
