#pragma once

#include "finance/account.h"
#include "finance/accountgridcells.h"
#include "shell/treelistformbase.h"

class CFirstStartGuide;

// The "Accounts" screen: the chart of accounts as a grid, narrowed by a search text, and as a
// tree below it, with both selections kept together; accounts are kept through the account
// editor. A data file without currencies or accounts shows the first start guide above.
class CFrmAccounts : public CTreeListFormBase
{
    Q_OBJECT

  public:
    explicit CFrmAccounts(FormHost &host, QWidget *parent = nullptr);

    void startView(int argument) override;

    // After the editor saved `account`: its row is rewritten, or appended when new, and
    // filtered; the tree is loaded again.
    void accountSaved(const CAccount &account, bool isNew);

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

    AccountGridCells m_cells;
    CFirstStartGuide *m_guide = nullptr;
};
