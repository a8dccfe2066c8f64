/*
 * Edits a transfer between two accounts: fill puts a record into the fields and write reads them
 * back into one.
 */
#include "finance/ui/frmcashmantransaction.h"

#include <QPlainTextEdit>

#include "data/formatamount.h"
#include "shell/amountfield.h"
#include "shell/treepicker.h"

// The rows are added while the members are initialised, so their order on the panel follows the
// declaration order in the class.
CFrmCashManTransaction::CFrmCashManTransaction(const AccountPickerData &accounts, QWidget *parent)
    : CDailyInputPanel(parent), m_from(addAccountRow(tr("&Account From:"), accounts, "from")),
      m_to(addAccountRow(tr("&Account To:"), accounts, "to")),
      m_value(addAmountRow(tr("&Value:"), "value")), m_observations(addObservationsRow())
{
    setObjectName(QStringLiteral("transferPanel"));
    setCheckedFields(m_from, m_to, m_value);
}

void CFrmCashManTransaction::fill(const DailyInputRecord &record)
{
    m_from->selectItemById(record.ACCFROM);
    m_to->selectItemById(record.ACCTO);
    m_observations->setPlainText(record.OBSERVATIONS);
    m_value->setText(FormatAmount(record.VALUE, 2));
}

void CFrmCashManTransaction::write(DailyInputRecord &record) const
{
    record.ACCFROM = m_from->selectedId();
    record.ACCTO = m_to->selectedId();
    record.OBSERVATIONS = m_observations->toPlainText();
    record.VALUE = m_value->value();
    // Both are reset on every write, so values the record held before do not survive the edit.
    record.CUR_EXCHANGE = 0;
    record.CUR_COMISSION = 0;
}
