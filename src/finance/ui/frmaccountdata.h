#pragma once

#include "finance/account.h"
#include "shell/editorbase.h"

class CFrmAccounts;
class CHotKeyField;
class CTreePicker;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The editor "Account Information" of one account: its parent (or "&Root"), type, description,
// shortcut, currency and observations. A Calculated account has no currency; its observations
// hold the formula and take the currency's place. Until the user chooses a currency, the
// editor proposes the parent's.
class CFrmAccountData : public CEditorBase
{
    Q_OBJECT

  public:
    // `id` 0 edits a new account, proposed below the account selected in the form's tree.
    CFrmAccountData(CFrmAccounts &form, int id);

  protected:
    QList<EditorCheck> checks() const override;
    void save() override;

  private:
    QLabel *addRow(int row, const QString &label, QWidget *field);
    void load();
    void applyTypeRule();
    void followParent();
    CAccount record() const;

    CFrmAccounts &m_form;
    int m_id;
    QGridLayout *m_rows;
    CTreePicker *m_parent;
    QCheckBox *m_root;
    QComboBox *m_type;
    QLineEdit *m_description;
    CHotKeyField *m_shortcut;
    QComboBox *m_currency;
    QLabel *m_observationsLabel = nullptr;
    QPlainTextEdit *m_observations;
    int m_proposedCurrency = -1;
};
