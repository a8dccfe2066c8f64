#pragma once

#include <memory>

#include "data/lookuplist.h"
#include "organizer/categoryrecord.h"
#include "shell/treelistformbase.h"

class CCategoryItem;

// The screen of one category kind ("Contact group", "Notes group", "Calendar groups"; the
// navigation entry's argument): its categories as a grid narrowed by a search text and as a
// tree below it. Categories are kept through the category
// editor; deleting one deletes its whole branch.
class CFrmContactsTree : public CTreeListFormBase
{
    Q_OBJECT

  public:
    explicit CFrmContactsTree(FormHost &host, QWidget *parent = nullptr);
    ~CFrmContactsTree() override;

    // `argument` is the CategoryKind shown.
    void startView(int argument) override;

    int kind() const { return viewArgument(); }
    // The item class of the kind, which gives the tree entries their pictures.
    const CCategoryItem *categoryItems() const { return m_items.get(); }
    // After the editor saved `category`: its row is rewritten, or appended when new, and
    // filtered; the descriptions and the tree are loaded again.
    void categorySaved(const CategoryRecord &category, bool isNew);

  protected:
    QList<GridColumn> columns() const override;
    void fillRows() override;
    void editRecord(int id) override;
    QString deleteQuestion() const override;
    DeleteCheck deleteCheck(int id) const override;
    void deleteRecord(int id) override;
    void recordDeleted() override;

  private:
    void loadTree();

    std::unique_ptr<CCategoryItem> m_items;
    LookupList m_descriptions;
};
