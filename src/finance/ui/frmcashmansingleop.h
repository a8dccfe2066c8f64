#pragma once

#include <optional>

#include "finance/ui/dailyinputpanel.h"

class QComboBox;

// The single-account panel of the daily input editor: an initial amount, a correction or
// earnings on one account. A record of a kind the list does not know keeps that kind until the
// user picks one.
class CFrmCashManSingleOp : public CDailyInputPanel
{
    Q_OBJECT

  public:
    CFrmCashManSingleOp(const AccountPickerData &accounts, QWidget *parent = nullptr);

    void fill(const DailyInputRecord &record) override;
    void write(DailyInputRecord &record) const override;

    QComboBox *kindList() const { return m_kind; }

  private:
    QComboBox *m_kind;
    CTreePicker *m_account;
    CAmountField *m_value;
    QPlainTextEdit *m_observations;
    std::optional<int> m_keptKind;
};
