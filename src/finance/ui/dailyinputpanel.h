#pragma once

#include <QWidget>

#include "finance/dailyinputeditorrules.h"
#include "finance/dailyinputrecord.h"

struct AccountPickerData;
class CAmountField;
class CTreePicker;
class QGridLayout;
class QLabel;
class QPlainTextEdit;

// One of the daily input editor's three panels: the fields of one kind of operation, in labelled
// rows. The editor fills it from a record, asks it what its checks judge and where a fault puts
// the focus, and has it write its fields into the record it saves.
class CDailyInputPanel : public QWidget
{
    Q_OBJECT

  public:
    explicit CDailyInputPanel(QWidget *parent = nullptr);

    virtual void fill(const DailyInputRecord &record) = 0;
    // Sets the record's accounts, value, observations, rate and commission.
    virtual void write(DailyInputRecord &record) const = 0;
    // Puts the pickers' texts and the value into the input the checks judge.
    void describe(DailyInputEditorInput &input) const;
    // The control a fault of `field` sends the focus to.
    QWidget *fieldWidget(DailyInputField field) const;

  protected:
    // The fields the checks judge: the From account (the only one on the single-account
    // panel), the To account if there is one, and the value.
    void setCheckedFields(CTreePicker *from, CTreePicker *to, CAmountField *value);
    // A picker of every account, with its shortcuts and search button, on a new row.
    CTreePicker *addAccountRow(const QString &label, const AccountPickerData &accounts,
                               const char *name);
    // An amount edit on a new row; `beside`, when given, stands left of it in the same row.
    CAmountField *addAmountRow(const QString &label, const char *name, QWidget *beside = nullptr);
    // A widget across the field column of a new row.
    void addRow(const QString &label, QWidget *field);
    // The multi-line observations, taking the rest of the panel.
    QPlainTextEdit *addObservationsRow();

  private:
    QGridLayout *m_rows;
    CTreePicker *m_checkedFrom = nullptr;
    CTreePicker *m_checkedTo = nullptr;
    CAmountField *m_checkedValue = nullptr;
};
