/*
 * Shows the stored tasks as grid rows and filters and sorts them by more than the cells display.
 * startView() loads the entry paths and the parent tree before the base class starts the list, and
 * fillRows() turns each record into a row through rowOf(), which also notes its full dates and
 * priority code in m_stored under the task's identifier. A filter change runs applyFilter();
 * takeFilterState() condenses the controls into m_rowFilter, and rowPasses() tests a row against
 * it. The editor reports back through taskSaved(), which builds the row the same way.
 */
#include "organizer/ui/frmtasks.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "data/clock.h"
#include "data/codedvalues.h"
#include "data/sortvalue.h"
#include "data/stringtable.h"
#include "organizer/categoryitems.h"
#include "organizer/categoryrecord.h"
#include "organizer/tasktree.h"
#include "organizer/ui/frmtasksdata.h"
#include "organizer/ui/organizerfields.h"
#include "shell/amountfield.h"
#include "shell/buttonstyle.h"
#include "shell/datefield.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

namespace {

constexpr int kIdHeader = 392;
constexpr int kTypeHeader = 394;
constexpr int kFromHeader = 395;
constexpr int kObservationsHeader = 398;
constexpr int kAllText = 386;

// These values are the codes AddCodeItems() gives the items of m_selection, 0 and 1, so their
// order has to match that of TaskSelectionText().
enum QuickFilter { Today, NotCompleted };

// The quick filter "Not comp." keeps the entries below 100 percent.
constexpr double kNotCompletedTop = 99.99;

// Puts -1 first as the choice for all; it cannot clash with a real code, as those count up from 0.
// Being the first item added, it is also the one selected at the start.
QComboBox *codeFilter(QString (*codeText)(int), const char *name)
{
    auto *list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    list->addItem(LoadText(kAllText), -1);
    AddCodeItems(list, codeText);
    return list;
}

// Two controls under one label.
QWidget *fieldPair(QWidget *first, QWidget *second)
{
    auto *pair = new QWidget;
    auto *layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first);
    layout->addWidget(second);
    return pair;
}

} // namespace

CFrmTasks::CFrmTasks(FormHost &host, QWidget *parent)
    : CCategoryListForm(host, CalendarGroups, TaskColumn::Category, false, parent),
      m_parent(new CTreePicker), m_from(new CDateField(CDateField::Mode::DateTime)),
      m_to(new CDateField(CDateField::Mode::DateTime)),
      m_priority(codeFilter(PriorityText, "priority")), m_kind(codeFilter(TaskTypeText, "kind")),
      m_completedFrom(PercentField()), m_completedTo(PercentField()), m_selection(new QComboBox),
      m_selectionOk(new QPushButton(tr("&OK")))
{
    m_parent->setObjectName(QStringLiteral("parent"));
    m_parent->setMinimumWidth(categoryPicker()->minimumWidth());
    m_from->setObjectName(QStringLiteral("from"));
    m_to->setObjectName(QStringLiteral("to"));
    m_completedFrom->setObjectName(QStringLiteral("completedFrom"));
    m_completedTo->setObjectName(QStringLiteral("completedTo"));
    m_selection->setObjectName(QStringLiteral("selection"));
    m_selectionOk->setObjectName(QStringLiteral("selectionOk"));
    AddCodeItems(m_selection, TaskSelectionText);

    addFilterControl(tr("&Parent:"), m_parent);
    addFilterControl(tr("&From/To:"), fieldPair(m_from, m_to), 1);
    addFilterControl(tr("&Priority:"), m_priority, 1);
    addFilterControl(tr("&Type:"), m_kind, 1);
    addFilterControl(tr("&Completed:"), fieldPair(m_completedFrom, m_completedTo), 2);
    addFilterControl(tr("&Selec:"), fieldPair(m_selection, m_selectionOk), 2);

    // Connected only after the lists are filled, so that filling them starts no filtering.
    // m_selection itself is not connected: a choice there takes effect with its OK button.
    for (QLineEdit *field :
         std::initializer_list<QLineEdit *>{m_from, m_to, m_completedFrom, m_completedTo})
        connect(field, &QLineEdit::textChanged, this, &CFrmTasks::applyFilter);
    connect(m_priority, &QComboBox::currentIndexChanged, this, &CFrmTasks::applyFilter);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &CFrmTasks::applyFilter);
    connect(m_parent, &CTreePicker::pickerChanged, this, &CFrmTasks::applyFilter);
    connect(m_selectionOk, &QPushButton::clicked, this, &CFrmTasks::applyQuickFilter);
}

void CFrmTasks::startView(int argument)
{
    // rowOf() and takeFilterState() both look parents up in m_entryPaths, so the paths must be
    // there before the base class's startView() builds or filters rows.
    m_entryPaths = LoadEntryPaths();
    const CCalendarCat pictures;
    LoadTableTree(TaskTreeSource(&pictures), m_parent->tree());
    CCategoryListForm::startView(argument);
    StyleIconButton(m_selectionOk, KitIcon::Ok);
}

void CFrmTasks::restyle()
{
    CCategoryListForm::restyle();
    StyleIconButton(m_selectionOk, KitIcon::Ok);
}

QList<GridColumn> CFrmTasks::columns() const
{
    return {{LoadText(kIdHeader), 0},
            {tr("Category"), 0},
            {tr("Parent"), 100},
            {tr("Name"), 100},
            {LoadText(kFromHeader), 50, Qt::AlignLeft | Qt::AlignVCenter, GridSortKind::Date},
            {tr("To"), 50, Qt::AlignLeft | Qt::AlignVCenter, GridSortKind::Date},
            {tr("Prio"), 42, Qt::AlignLeft | Qt::AlignVCenter, GridSortKind::Number},
            {tr("Comp"), 30, Qt::AlignRight | Qt::AlignVCenter, GridSortKind::Number},
            {LoadText(kTypeHeader), 0},
            {LoadText(kObservationsHeader), 0}};
}

// Building a row has a side effect: the full dates and the priority code go to m_stored, replacing
// what an earlier state of the task left there. A row made without this would have no stored
// fields and fail rowPasses().
TaskRow CFrmTasks::rowOf(const TaskRecord &task, const QDate &today)
{
    TaskRow row = MakeTaskRow(task, categoryPaths(), m_entryPaths, today);
    m_stored[task.ID] = {row.startDate, row.finishDate, task.PRIO};
    return row;
}

void CFrmTasks::fillRows()
{
    m_stored.clear();
    // Read once, so that all rows of one fill are built for the same day even when midnight passes
    // meanwhile.
    const QDate today = Clock::now().date();
    const std::vector<TaskRecord> tasks = ReadAllTasks();
    m_stored.reserve(tasks.size());
    for (const TaskRecord &task : tasks)
        gridView()->grid()->appendRow(rowOf(task, today).cells);
}

void CFrmTasks::takeFilterState()
{
    CCategoryListForm::takeFilterState();
    TaskFilter filter;
    filter.search = searchField()->text();
    filter.dateFrom = DateBoundText(m_from, true);
    filter.dateTo = DateBoundText(m_to, false);
    filter.priority = m_priority->currentData().toInt();
    filter.kind = m_kind->currentData().toInt();
    filter.categoryPath = categoryPath();
    if (!m_parent->text().isEmpty())
        filter.parentPath = FindLookupText(m_entryPaths, m_parent->selectedId());
    filter.completedFrom = m_completedFrom->value();
    // An empty "to" field keeps the filter's default, 100.
    if (!m_completedTo->isEmpty())
        filter.completedTo = m_completedTo->value();
    m_rowFilter = TaskRowFilter(filter);
}

// Finds the stored fields by the identifier in the row's Id cell, not by row number, so sorting
// the grid cannot mix them up. A row without stored fields does not pass.
bool CFrmTasks::rowPasses(int row) const
{
    const QStringList cells = gridView()->grid()->rowCells(row);
    const auto stored = m_stored.find(cells.value(TaskColumn::Id).toInt());
    if (stored == m_stored.end())
        return false;
    return m_rowFilter.passes({cells, stored->second.start, stored->second.finish});
}

// Supplies values for three columns only: the two dates from their full stored text and the
// priority by its code instead of its text. Other columns, and rows without stored fields, get no
// value.
std::optional<double> CFrmTasks::sortValue(int row, int column) const
{
    const auto stored = m_stored.find(gridView()->grid()->cellText(row, TaskColumn::Id).toInt());
    if (stored == m_stored.end())
        return std::nullopt;
    switch (column) {
    case TaskColumn::From:
        return DateSortValue(stored->second.start);
    case TaskColumn::To:
        return DateSortValue(stored->second.finish);
    case TaskColumn::Prio:
        return stored->second.priority;
    default:
        return std::nullopt;
    }
}

QStringList CFrmTasks::activeFilters() const
{
    QStringList filters = CCategoryListForm::activeFilters();
    if (!m_parent->text().isEmpty())
        AddTextFilter(filters, tr("Parent: %1"),
                      FindLookupText(m_entryPaths, m_parent->selectedId()));
    AddDateFilter(filters, tr("From %1"), m_from);
    AddDateFilter(filters, tr("To %1"), m_to);
    AddChosenFilter(filters, tr("Priority: %1"), m_priority);
    AddChosenFilter(filters, tr("Type: %1"), m_kind);
    // numberText() leaves an empty field as an empty text, where value() would give a number that
    // looks like a chosen limit.
    AddTextFilter(filters, tr("Completed from %1"), m_completedFrom->numberText());
    AddTextFilter(filters, tr("Completed to %1"), m_completedTo->numberText());
    return filters;
}

// Writes one quick filter into its fields and leaves the others as they are, so choosing Today and
// then the other one keeps the start date. The blockers hold back textChanged, so that
// applyFilter() runs once at the end and not with the range half set.
void CFrmTasks::applyQuickFilter()
{
    if (m_selection->currentData().toInt() == Today) {
        const QSignalBlocker blocker(m_from);
        m_from->setDateTime(QDateTime(Clock::now().date(), QTime(0, 0)));
    } else {
        const QSignalBlocker blockFrom(m_completedFrom);
        const QSignalBlocker blockTo(m_completedTo);
        m_completedFrom->setValue(0.0);
        m_completedTo->setValue(kNotCompletedTop);
    }
    applyFilter();
}

void CFrmTasks::editRecord(int id)
{
    CFrmTasksData editor(*this, id);
    editor.exec();
}

void CFrmTasks::taskSaved(const TaskRecord &task, bool isNew)
{
    // rowOf() has to come before putRecordRow(): it renews the stored fields by which the row is
    // then filtered and sorted.
    const QStringList cells = rowOf(task, Clock::now().date()).cells;
    m_entryPaths = LoadEntryPaths();
    putRecordRow(cells, isNew);
}

QString CFrmTasks::deleteQuestion() const
{
    return tr("Confirm delete of selected task?");
}

void CFrmTasks::deleteRecord(int id)
{
    DeleteTask(id);
    m_stored.erase(id);
}
