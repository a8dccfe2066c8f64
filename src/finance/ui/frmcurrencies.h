#pragma once

#include "finance/currencygridcells.h"
#include "shell/listformbase.h"

class QComboBox;

// The "Currencies" screen: currencies, stock and other assets in a grid, narrowed by their type
// and a search text, kept through the currency editor.
class FrmCurrencies : public CListFormBase
{
    Q_OBJECT

  public:
    explicit FrmCurrencies(FormHost &host, QWidget *parent = nullptr);

    // After the editor saved `currency`: its row is rewritten, or appended when new, and filtered.
    void currencySaved(const CCurrency &currency, bool isNew);

    QComboBox *typeFilter() const { return m_type; }

  protected:
    QList<GridColumn> columns() const override;
    void fillRows() override;
    bool rowPasses(int row) const override;
    QStringList activeFilters() const override;
    void editRecord(int id) override;
    QString deleteQuestion() const override;
    DeleteCheck deleteCheck(int id) const override;
    void deleteRecord(int id) override;

  private:
    QString typeFilterText() const;

    QComboBox *m_type;
    CurrencyGridCells m_cells;
};
