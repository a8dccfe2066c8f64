/*
 * Edits one task record in a dialog. Construction fills the contact list and the parent tree
 * first, then load() selects the stored values in them when the entry exists. checks() hands the
 * input to FirstTaskFault(), and it has to find nothing before save() runs, because record()
 * relies on valid dates. save() writes the record and passes it to the tasks panel, which updates
 * its grid. m_contactIds runs parallel to the items of the contact list and links a position to an
 * identifier.
 */
#include "organizer/ui/frmtasksdata.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QStringListModel>

#include "data/codedvalues.h"
#include "data/datetimetext.h"
#include "organizer/categoryitems.h"
#include "organizer/contactrow.h"
#include "organizer/organizervalidation.h"
#include "organizer/tasktree.h"
#include "organizer/ui/frmtasks.h"
#include "organizer/ui/organizerfields.h"
#include "shell/amountfield.h"
#include "shell/datefield.h"
#include "shell/multilinefield.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

namespace {

// Unlike the panel's filter lists this one has no item for all, so a new entry starts with code 0,
// the first item added.
QComboBox *codeList(QString (*codeText)(int), const char *name)
{
    auto *list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    AddCodeItems(list, codeText);
    return list;
}

// The value of the selected item; -1 with none.
int chosenCode(const QComboBox *list)
{
    return list->currentIndex() < 0 ? -1 : list->currentData().toInt();
}

// A code without an item gives index -1, which clears the selection; chosenCode() then reports -1.
void chooseCode(QComboBox *list, int code)
{
    list->setCurrentIndex(list->findData(code));
}

} // namespace

CFrmTasksData::CFrmTasksData(CFrmTasks &panel, int id)
    : CFiledRecordEditor(tr("Task information"), panel, CalendarGroups, CTaskCat()), m_panel(panel),
      m_id(id), m_parent(new CTreePicker), m_root(new QCheckBox(tr("&Root"))),
      m_start(new CDateField(CDateField::Mode::DateTime)),
      m_finish(new CDateField(CDateField::Mode::DateTime)), m_completed(PercentField()),
      m_priority(codeList(PriorityText, "priority")), m_allocatedTo(new QComboBox),
      m_difficulty(codeList(DifficultyText, "difficulty")), m_weight(PercentField()),
      m_kind(codeList(TaskTypeText, "kind")), m_observations(new CMultiLineField)
{
    m_parent->setObjectName(QStringLiteral("parent"));
    m_root->setObjectName(QStringLiteral("root"));
    m_start->setObjectName(QStringLiteral("start"));
    m_finish->setObjectName(QStringLiteral("finish"));
    m_completed->setObjectName(QStringLiteral("completed"));
    m_allocatedTo->setObjectName(QStringLiteral("allocatedTo"));
    m_weight->setObjectName(QStringLiteral("weight"));
    m_observations->setObjectName(QStringLiteral("observations"));

    // The contacts and the parent tree must be filled before load(), which selects by identifier
    // in both. BindRootBox() comes last, when the box and the picker already hold the stored
    // state.
    loadContacts();
    const CTaskCat pictures;
    LoadTableTree(TaskTreeSource(&pictures), m_parent->tree());
    layOut();
    if (m_id != 0)
        load();
    BindRootBox(m_root, m_parent);
}

void CFrmTasksData::layOut()
{
    QFormLayout *form = fields();
    AddControlsRow(form, tr("&Parent:"), {m_parent, m_root});
    form->addRow(tr("&Category:"), categoryPicker());
    form->addRow(tr("&Name:"), nameField());
    AddControlsRow(form, tr("&Start / Finish:"), {m_start, m_finish});
    form->addRow(tr("&Completed:"), m_completed);
    form->addRow(tr("&Priority:"), m_priority);
    form->addRow(tr("&Allocated to:"), m_allocatedTo);
    form->addRow(tr("&Difficulty:"), m_difficulty);
    form->addRow(tr("&Weight:"), m_weight);
    form->addRow(tr("&Type:"), m_kind);
    form->addRow(tr("O&bservations:"), m_observations);
    resize(560, 600);
}

void CFrmTasksData::loadContacts()
{
    // One model for the whole list: a large address book fills it in one step, and the list
    // never measures every text for its width.
    QStringList texts;
    // Texts and identifiers grow in the same pass, so item n of the list belongs to
    // m_contactIds[n]; load() and record() both count on that.
    for (const ContactRecord &contact : ReadContactNamesBySurname()) {
        texts << ContactListText(contact);
        m_contactIds.push_back(contact.ID);
    }
    m_allocatedTo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_allocatedTo->setModel(new QStringListModel(texts, m_allocatedTo));
    if (auto *view = qobject_cast<QListView *>(m_allocatedTo->view()))
        view->setUniformItemSizes(true);
    // Setting a model selects its first item, which would allocate a new task to the first contact
    // by surname.
    m_allocatedTo->setCurrentIndex(-1);
}

void CFrmTasksData::load()
{
    const TaskRecord task = ReadTask(m_id);
    categoryPicker()->selectItemById(task.CATEGORY);
    // A parent of 0 stands for a root entry, and record() writes 0 back when the box is checked.
    m_root->setChecked(task.PARENT == 0);
    if (task.PARENT != 0)
        m_parent->selectItemById(task.PARENT);
    nameField()->setText(task.NAME);
    m_start->setDateTime(ParseDateTimeText(task.START_DATE));
    m_finish->setDateTime(ParseDateTimeText(task.FINISH_DATE));
    m_completed->setValue(task.COMPLETED);
    m_weight->setValue(task.WEIGHT);
    m_observations->setPlainText(task.OBSERVATIONS);
    chooseCode(m_priority, task.PRIO);
    chooseCode(m_difficulty, task.DIFFICULTY);
    chooseCode(m_kind, task.TYPE);
    // Turns the identifier into a position: with m_contactIds 12, 5, 9 an ALLOCATEDTO of 9 selects
    // item 2. An identifier that is not in the list leaves nothing selected.
    const auto contact = std::find(m_contactIds.begin(), m_contactIds.end(), task.ALLOCATEDTO);
    m_allocatedTo->setCurrentIndex(
        contact == m_contactIds.end() ? -1 : int(contact - m_contactIds.begin()));
}

// Gathers the raw state of the fields, including whether each date can be read, and lets
// FirstTaskFault() judge it. The pairs tell OrganizerChecks() which control gets the focus; a
// field missing there would get none.
QList<EditorCheck> CFrmTasksData::checks() const
{
    TaskEditorInput input;
    input.name = nameField()->text();
    input.categoryText = categoryPicker()->text();
    input.startValid = m_start->dateTime().has_value();
    input.finishValid = m_finish->dateTime().has_value();
    input.parent = {m_id, m_root->isChecked(), m_parent->text(), m_parent->selectedId()};
    return OrganizerChecks(FirstTaskFault(input), {{OrganizerField::Name, nameField()},
                                                   {OrganizerField::Category, categoryPicker()},
                                                   {OrganizerField::Start, m_start},
                                                   {OrganizerField::Finish, m_finish},
                                                   {OrganizerField::Parent, m_parent}});
}

// Requires that both date fields hold a valid date: the optionals from dateTime() are dereferenced
// without a test here, as checks() has already passed their state on for judgement.
TaskRecord CFrmTasksData::record() const
{
    TaskRecord task;
    task.ID = m_id;
    task.PARENT = m_root->isChecked() ? 0 : m_parent->selectedId();
    task.CATEGORY = categoryPicker()->selectedId();
    task.NAME = nameField()->text();
    task.START_DATE = FormatDateTimeText(*m_start->dateTime());
    task.FINISH_DATE = FormatDateTimeText(*m_finish->dateTime());
    task.PRIO = chosenCode(m_priority);
    task.COMPLETED = m_completed->value();
    const int contact = m_allocatedTo->currentIndex();
    task.ALLOCATEDTO = contact < 0 ? -1 : m_contactIds[size_t(contact)];
    task.DIFFICULTY = chosenCode(m_difficulty);
    task.WEIGHT = m_weight->value();
    task.TYPE = chosenCode(m_kind);
    task.OBSERVATIONS = m_observations->toPlainText();
    return task;
}

void CFrmTasksData::save()
{
    TaskRecord task = record();
    // Must be read before InsertTask() sets m_id; the panel appends a row for a new task and
    // otherwise rewrites the existing one.
    const bool isNew = m_id == 0;
    if (isNew)
        m_id = InsertTask(task);
    else
        UpdateTask(task);
    m_panel.taskSaved(task, isNew);
}
