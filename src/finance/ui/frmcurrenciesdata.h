#pragma once

#include "data/currency.h"
#include "shell/editorbase.h"

class CAmountField;
class FrmCurrencies;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The editor "Currencies - Stock" of one currency, stock or asset. A currency valued in the base
// currency is worth exactly 1, so the value field then shows 1 and takes no input.
class CFrmCurrenciesData : public CEditorBase
{
    Q_OBJECT

  public:
    // `id` 0 edits a new currency.
    CFrmCurrenciesData(FrmCurrencies &form, int id);

  protected:
    QList<EditorCheck> checks() const override;
    void save() override;

  private:
    void load();
    void applyReferenceRule();
    int referenceId() const;
    CCurrency record() const;

    FrmCurrencies &m_form;
    int m_id;
    int m_storedReference = 0;
    QComboBox *m_type;
    QLineEdit *m_prefix;
    QLineEdit *m_description;
    QComboBox *m_reference;
    CAmountField *m_value;
    QPlainTextEdit *m_observations;
};
