#pragma once

#include "data/conversiontable.h"
#include "data/currencymap.h"
#include "finance/ui/dailyinputpanel.h"

// The exchange panel of the daily input editor (currency exchanges, stock operations,
// investments): what one account gives for what another receives, at a rate and with a
// commission. It tells the direction of the exchange, suggests the rate from the two
// currencies and shows what the From account gives. It checks nothing of its own.
class CFrmCashManCurrency : public CDailyInputPanel
{
    Q_OBJECT

  public:
    CFrmCashManCurrency(const AccountPickerData &accounts, QWidget *parent = nullptr);

    void fill(const DailyInputRecord &record) override;
    void write(DailyInputRecord &record) const override;

    QLabel *directionText() const { return m_direction; }
    QLabel *counterValueText() const { return m_counterValue; }

  private:
    void accountsChanged();
    void showCounterValue();

    ConversionTable m_conversion;
    CurrencyMap m_currencies;
    QString m_fromPrefix;
    CTreePicker *m_from;
    CTreePicker *m_to;
    QLabel *m_direction;
    CAmountField *m_rate;
    QLabel *m_counterValue;
    CAmountField *m_value;
    CAmountField *m_commission;
    QPlainTextEdit *m_observations;
};
