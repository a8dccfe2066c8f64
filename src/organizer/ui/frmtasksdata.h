#pragma once

#include <vector>

#include "organizer/taskrecord.h"
#include "organizer/ui/filedrecordeditor.h"

class CAmountField;
class CDateField;
class CFrmTasks;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;

// The editor "Task information" of one project, function or task: its parent entry (or
// "&Root"), calendar group, name, start and finish, completion, priority, the contact it is
// allocated to, difficulty, weight, kind and observations.
class CFrmTasksData : public CFiledRecordEditor
{
    Q_OBJECT

  public:
    // `id` 0 edits a new entry.
    CFrmTasksData(CFrmTasks &panel, int id);

  protected:
    QList<EditorCheck> checks() const override;
    void save() override;

  private:
    void layOut();
    void loadContacts();
    void load();
    TaskRecord record() const;

    CFrmTasks &m_panel;
    int m_id;
    CTreePicker *m_parent;
    QCheckBox *m_root;
    CDateField *m_start;
    CDateField *m_finish;
    CAmountField *m_completed;
    QComboBox *m_priority;
    QComboBox *m_allocatedTo;
    std::vector<int> m_contactIds; // of the "&Allocated to:" items, in their order
    QComboBox *m_difficulty;
    CAmountField *m_weight;
    QComboBox *m_kind;
    QPlainTextEdit *m_observations;
};
