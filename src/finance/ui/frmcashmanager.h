#pragma once

#include <optional>
#include <vector>

#include "finance/accounttable.h"
#include "finance/dailyinputcells.h"
#include "finance/dailyinputrowfilter.h"
#include "finance/dailyinputtable.h"
#include "finance/ui/dailyinputgridrows.h"
#include "shell/listformbase.h"

class CDateField;
class CTreePicker;
class QComboBox;

// The "Data view" tab of the daily input screen: every daily input in the grid, narrowed by
// the account, search, currency, date and operation filters. It holds the records in memory
// (the grid shows them without storing their texts) and tells the statistics whenever the rows
// it shows may have changed; they total exactly those rows. A data file without currencies or
// accounts shows the first start guide above the grid.
class CFrmCashManager : public CListFormBase
{
    Q_OBJECT

  public:
    explicit CFrmCashManager(FormHost &host, QWidget *parent = nullptr);

    void startView(int argument) override;

    // After the editor saved `record`: a new one is appended hidden and filtered, an existing
    // one rewritten in the row "&Modify" acted on and filtered again.
    void PutRecordInList(const DailyInputRecord &record, bool isNew);

    // The records of the rows shown, in the stored order (a sorted view does not change the
    // totals); valid until the rows change.
    std::vector<const DailyInputRecord *> shownRecords() const;
    // The account of the account filter; 0 while the picker's text is empty.
    int filterAccount() const;
    const DailyInputTable &records() const { return m_table; }
    const AccountTable &accounts() const { return m_accounts; }

    CTreePicker *accountFilter() const { return m_account; }
    QComboBox *currencyFilter() const { return m_currency; }
    CDateField *fromFilter() const { return m_from; }
    CDateField *toFilter() const { return m_to; }
    QComboBox *operationFilter() const { return m_operation; }

  signals:
    // The shown rows or their records changed: the statistics are due again.
    void shownRowsChanged();
    // A new record was appended as the last row and is shown; the other rows are as they were.
    void shownRowAppended(const DailyInputRecord &record);

  protected:
    QList<GridColumn> columns() const override;
    void fillRows() override;
    void takeFilterState() override;
    bool rowPasses(int row) const override;
    std::optional<double> sortValue(int row, int column) const override;
    QStringList activeFilters() const override;
    void filterApplied() override;
    void editRecord(int id) override;
    void editorClosed(bool added) override;
    QString deleteQuestion() const override;
    void deleteRecord(int id) override;
    void recordDeleted() override;

  private:
    void loadLists();

    AccountTable m_accounts;
    DailyInputCells m_cells;
    DailyInputTable m_table;
    DailyInputGridRows m_rows;
    std::optional<DailyInputRowFilter> m_rowFilter;
    CTreePicker *m_account;
    QComboBox *m_currency;
    CDateField *m_from;
    CDateField *m_to;
    QComboBox *m_operation;
};
