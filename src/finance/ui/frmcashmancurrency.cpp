/*
 * Edits an exchange between two accounts and keeps the texts that depend on them up to date. A
 * change of account goes through accountsChanged, which renews the direction, the suggested rate
 * and the prefixes and then the counter value. A change of rate or value recalculates the counter
 * value alone. fill() and write() carry the fields from and to the record, while the direction and
 * the counter value are only displayed.
 */
#include "finance/ui/frmcashmancurrency.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "data/appvalues.h"
#include "data/formatamount.h"
#include "finance/exchangetexts.h"
#include "shell/amountfield.h"
#include "shell/treepicker.h"

namespace {

constexpr int kAmountDecimals = 7;
constexpr int kSuggestedDecimals = 5;

// An empty picker text counts as no account chosen, whatever id the picker holds, and gives a
// default side.
ExchangeSide sideOf(const CTreePicker *picker)
{
    return picker->text().isEmpty() ? ExchangeSide() : ExchangeSide(picker->selectedId());
}

QLabel *newText(const char *name, Qt::Alignment alignment, QWidget *parent)
{
    auto *text = new QLabel(parent);
    text->setObjectName(QLatin1String(name));
    text->setAlignment(alignment | Qt::AlignVCenter);
    return text;
}

} // namespace

CFrmCashManCurrency::CFrmCashManCurrency(const AccountPickerData &accounts, QWidget *parent)
    : CDailyInputPanel(parent)
{
    setObjectName(QStringLiteral("exchangePanel"));
    // Both tables must be loaded before the signals are connected, as accountsChanged reads them;
    // the commission's prefix below also needs the currencies.
    m_currencies.Load();
    m_conversion.Load();
    m_from = addAccountRow(tr("&Account From:"), accounts, "from");
    m_to = addAccountRow(tr("&Account To:"), accounts, "to");
    m_direction = newText("direction", Qt::AlignLeft, this);
    addRow(QString(), m_direction);
    m_rate = addAmountRow(tr("&Exchange Rate:"), "rate");
    m_counterValue = newText("counterValue", Qt::AlignRight, this);
    m_value = addAmountRow(tr("&Value:"), "value", m_counterValue);
    m_commission = addAmountRow(tr("&Comission:"), "commission");
    m_observations = addObservationsRow();
    for (CAmountField *amount : {m_rate, m_value, m_commission})
        amount->setDecimals(kAmountDecimals);
    // The commission carries the prefix of currency 0 whichever accounts are chosen, so
    // accountsChanged leaves it alone.
    m_commission->setPrefix(m_currencies.CurrencyPrefix(0) + u' ');
    setCheckedFields(m_from, m_to, m_value);

    for (CTreePicker *picker : {m_from, m_to})
        connect(picker, &CTreePicker::pickerChanged, this, &CFrmCashManCurrency::accountsChanged);
    for (CAmountField *amount : {m_rate, m_value})
        connect(amount, &QLineEdit::textChanged, this, &CFrmCashManCurrency::showCounterValue);
}

void CFrmCashManCurrency::fill(const DailyInputRecord &record)
{
    m_from->selectItemById(record.ACCFROM);
    m_to->selectItemById(record.ACCTO);
    m_observations->setPlainText(record.OBSERVATIONS);
    m_value->setValue(record.VALUE);
    m_commission->setValue(record.CUR_COMISSION);
    // Puts the suggested rate into the field, so the record's own rate has to be set after it. In
    // the other order, opening an old exchange would replace its stored rate with the current
    // suggestion.
    accountsChanged();
    m_rate->setValue(record.CUR_EXCHANGE);
    showCounterValue();
}

// The rate edit keeps what it holds when no rate can be suggested.
void CFrmCashManCurrency::accountsChanged()
{
    const ExchangeTexts texts =
        ExchangeTextsFor(sideOf(m_from), sideOf(m_to), m_conversion, m_currencies);
    m_direction->setText(texts.direction);
    if (texts.suggestedRate)
        m_rate->setText(FormatAmount(*texts.suggestedRate, kSuggestedDecimals));
    m_value->setPrefix(texts.valuePrefix);
    m_fromPrefix = texts.fromPrefix;
    // Setting the rate above may already have refreshed the counter value through textChanged, but
    // with the previous From prefix; this call shows it with the new one.
    showCounterValue();
}

void CFrmCashManCurrency::showCounterValue()
{
    m_counterValue->setText(CounterValueText(m_fromPrefix, m_rate->value(), m_value->value(),
                                             App().decimalSeparator, App().thousandsSeparator));
}

void CFrmCashManCurrency::write(DailyInputRecord &record) const
{
    record.ACCFROM = m_from->selectedId();
    record.ACCTO = m_to->selectedId();
    record.OBSERVATIONS = m_observations->toPlainText();
    record.VALUE = m_value->value();
    record.CUR_EXCHANGE = m_rate->value();
    record.CUR_COMISSION = m_commission->value();
}
