#pragma once

#include <unordered_map>

#include "data/pathlist.h"
#include "organizer/taskfilter.h"
#include "organizer/taskrecord.h"
#include "organizer/ui/categorylistform.h"

class CAmountField;
class CDateField;
class QComboBox;
class QPushButton;

// The tasks panel of the "Calendar" screen: projects, functions and tasks in a grid under a row
// of filters (calendar group, parent entry, search, dates, priority, kind, completion) with the
// quick filters "Today" and "Not comp.", kept through the task editor.
class CFrmTasks : public CCategoryListForm
{
    Q_OBJECT

  public:
    explicit CFrmTasks(FormHost &host, QWidget *parent = nullptr);

    void startView(int argument) override;
    void restyle() override;

    // After the editor saved `task`: its row is rewritten, or appended when new, the entry paths
    // are read again and the row is filtered.
    void taskSaved(const TaskRecord &task, bool isNew);
    // Puts the quick filter chosen under "&Selec:" into the filter fields and filters.
    void applyQuickFilter();

  protected:
    QList<GridColumn> columns() const override;
    void fillRows() override;
    void takeFilterState() override;
    bool rowPasses(int row) const override;
    std::optional<double> sortValue(int row, int column) const override;
    QStringList activeFilters() const override;
    void editRecord(int id) override;
    QString deleteQuestion() const override;
    void deleteRecord(int id) override;

  private:
    // What a row's cells show only in part: its stored dates, which the date filter compares
    // and the date columns sort by in full, and its priority code, by which "Prio" sorts.
    struct StoredFields
    {
        QString start;
        QString finish;
        int priority = 0;
    };

    // The row's cells, its stored fields noted.
    TaskRow rowOf(const TaskRecord &task, const QDate &today);

    CTreePicker *m_parent;
    CDateField *m_from;
    CDateField *m_to;
    QComboBox *m_priority;
    QComboBox *m_kind;
    CAmountField *m_completedFrom;
    CAmountField *m_completedTo;
    QComboBox *m_selection;
    QPushButton *m_selectionOk;
    PathList m_entryPaths;
    std::unordered_map<int, StoredFields> m_stored; // by identifier
    TaskRowFilter m_rowFilter;
};
