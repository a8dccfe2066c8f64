#pragma once

#include <memory>

#include "data/pathlist.h"
#include "organizer/categoryrowfilter.h"
#include "shell/listformbase.h"

class CCategoryItem;
class CTreePicker;

// A list of records filed under the groups of one category kind. Its "&Category:" picker
// narrows the list to the chosen group and the groups below it, besides the screen's other
// filters; the records' cells show their group's full path. The paths of every category and the
// picker's groups are loaded once, when the screen starts. "&Add" leaves the filtering to the
// editor, which filters the row it saved.
class CCategoryListForm : public CListFormBase
{
    Q_OBJECT

  public:
    // The records' group path stands in `categoryColumn`; `searchButton`: the picker has the
    // small button that opens the category search.
    CCategoryListForm(FormHost &host, int kind, int categoryColumn, bool searchButton,
                      QWidget *parent = nullptr);
    ~CCategoryListForm() override;

    void startView(int argument) override;

    CTreePicker *categoryPicker() const { return m_category; }
    // The group chosen in the picker; 0 with none.
    int chosenCategory() const;
    const PathList &categoryPaths() const { return m_paths; }

  protected:
    // Takes the chosen group's path and the search text; a screen with more filters takes them
    // after calling it.
    void takeFilterState() override;
    // The group and the search text in every cell but the group's and the identifier.
    bool rowPasses(int row) const override;
    // The group and the search text; a screen with more filters adds them after.
    QStringList activeFilters() const override;
    // The editor filtered the row it saved; the other rows stay as they were.
    void editorClosed(bool) override {}
    // The full path of the chosen group at the last takeFilterState(); empty with none.
    const QString &categoryPath() const { return m_path; }

  private:
    void searchCategory();

    int m_kind;
    int m_categoryColumn;
    CTreePicker *m_category;
    std::unique_ptr<CCategoryItem> m_items;
    PathList m_paths;
    QString m_path;
    CategoryRowFilter m_rowFilter;
};
