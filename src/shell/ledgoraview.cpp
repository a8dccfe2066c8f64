/*
 * Shows one item model through two stacked views, a list view for three of the modes and a tree
 * view for the details. Both use the list's selection model, so a chosen row survives a change of
 * mode. Callers fill the model with clear() and addEntry(). The context menu and setMode() both
 * end in applyMode(), which switches the page, and a double-click in either view leaves as
 * entryActivated().
 */
#include "shell/ledgoraview.h"

#include <array>

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "data/stringtable.h"
#include "shell/navigationicons.h"

namespace {

constexpr int kNameColumnWidth = 300;

// How the list view draws each mode; details use the tree view instead.
struct ListLook
{
    CLedgoraView::Mode mode;
    QListView::ViewMode viewMode;
    QListView::Flow flow;
    int iconSize;
};

// Details has no row here, since applyMode() returns before it searches this table.
constexpr std::array kListLooks{
    ListLook{CLedgoraView::LargeIcons, QListView::IconMode, QListView::LeftToRight, 32},
    ListLook{CLedgoraView::SmallIcons, QListView::ListMode, QListView::LeftToRight, 16},
    ListLook{CLedgoraView::List, QListView::ListMode, QListView::TopToBottom, 16},
};

} // namespace

CLedgoraView::CLedgoraView(QWidget *parent)
    : QWidget(parent), m_model(new QStandardItemModel(this)), m_stack(new QStackedWidget),
      m_list(new QListView), m_details(new QTreeView), m_modes(new QActionGroup(this))
{
    setObjectName(QStringLiteral("entryList"));
    m_model->setHorizontalHeaderLabels({QStringLiteral("Nombre")});

    m_list->setObjectName(QStringLiteral("entryListIcons"));
    m_list->setModel(m_model);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setWordWrap(true);
    m_list->setMovement(QListView::Static);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    m_details->setObjectName(QStringLiteral("entryListDetails"));
    m_details->setModel(m_model);
    // Must follow both setModel() calls: setModel() gives a view a selection model of its own, and
    // Qt refuses one that belongs to another model.
    m_details->setSelectionModel(m_list->selectionModel());
    m_details->setRootIsDecorated(false);
    m_details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_details->setSelectionMode(QAbstractItemView::SingleSelection);
    m_details->setIconSize(QSize(16, 16));
    m_details->header()->setStretchLastSection(false);
    m_details->header()->resizeSection(0, kNameColumnWidth);
    m_details->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(m_list), static_cast<QAbstractItemView *>(m_details)}) {
        // Leaves the right-click to the parent, so it reaches contextMenuEvent() from either page.
        view->setContextMenuPolicy(Qt::NoContextMenu);
        connect(view, &QAbstractItemView::doubleClicked, this, &CLedgoraView::activate);
    }

    m_stack->addWidget(m_list);
    m_stack->addWidget(m_details);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    createModeActions();
    // Called directly, because m_mode already starts as List and setMode() would return without
    // setting anything up. The actions must exist by now to get their check marks.
    applyMode(List);
}

void CLedgoraView::clear()
{
    // Removes the rows only; the model's own clear() would drop the header label too.
    m_model->removeRows(0, m_model->rowCount());
}

void CLedgoraView::addEntry(const QString &text, int picture)
{
    auto *item = new QStandardItem(NavigationIcon(picture), text);
    item->setEditable(false);
    m_model->appendRow(item);
}

int CLedgoraView::rowCount() const
{
    return m_model->rowCount();
}

void CLedgoraView::setMode(Mode mode)
{
    if (mode != m_mode)
        applyMode(mode);
}

void CLedgoraView::applyMode(Mode mode)
{
    m_mode = mode;
    // setChecked() emits toggled but not triggered, so this does not lead back into setMode().
    for (QAction *action : m_modes->actions())
        action->setChecked(action->data().toInt() == mode);
    if (mode == Details) {
        m_stack->setCurrentWidget(m_details);
        return;
    }
    for (const ListLook &look : kListLooks) {
        if (look.mode != mode)
            continue;
        m_list->setViewMode(look.viewMode);
        m_list->setFlow(look.flow);
        m_list->setWrapping(true);
        m_list->setIconSize(QSize(look.iconSize, look.iconSize));
        // An empty size turns the fixed grid off, so outside IconMode the entries take the space
        // they need.
        m_list->setGridSize(look.viewMode == QListView::IconMode ? QSize(112, 72) : QSize());
    }
    m_stack->setCurrentWidget(m_list);
}

int CLedgoraView::selectedRow() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CLedgoraView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QMenu *view = menu.addMenu(QStringLiteral("&View"));
    view->addActions(m_modes->actions());
    menu.exec(event->globalPos());
}

void CLedgoraView::createModeActions()
{
    // The mode's number is text number, action data and part of the object name at once: List
    // gives "viewMode32776".
    for (Mode mode : {LargeIcons, SmallIcons, List, Details}) {
        QAction *action = m_modes->addAction(LoadText(mode));
        action->setCheckable(true);
        action->setData(int(mode));
        action->setObjectName(QStringLiteral("viewMode%1").arg(int(mode)));
        connect(action, &QAction::triggered, this, [this, mode] { setMode(mode); });
    }
}

// The model is flat and unsorted, so the row is the order of the addEntry() calls, 0 for the first
// after clear().
void CLedgoraView::activate(const QModelIndex &index)
{
    if (index.isValid())
        emit entryActivated(index.row());
}
