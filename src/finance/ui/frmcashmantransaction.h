#pragma once

#include "finance/ui/dailyinputpanel.h"

// The transfer panel of the daily input editor: the value moved from one account to another.
class CFrmCashManTransaction : public CDailyInputPanel
{
    Q_OBJECT

  public:
    CFrmCashManTransaction(const AccountPickerData &accounts, QWidget *parent = nullptr);

    void fill(const DailyInputRecord &record) override;
    void write(DailyInputRecord &record) const override;

  private:
    CTreePicker *m_from;
    CTreePicker *m_to;
    CAmountField *m_value;
    QPlainTextEdit *m_observations;
};
