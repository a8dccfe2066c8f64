/*
 * Edits an operation on a single account, storing the account in ACCFROM and the kind of operation
 * in ACCTO. A kind that the list does not offer is remembered in m_keptKind, so that saving does
 * not turn it into the kind the list happens to show.
 */
#include "finance/ui/frmcashmansingleop.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include "data/codedvalues.h"
#include "data/formatamount.h"
#include "shell/amountfield.h"
#include "shell/treepicker.h"

namespace {

constexpr int kSingleOperationKinds = 4;

QComboBox *newKindList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("kind"));
    for (int kind = 0; kind < kSingleOperationKinds; ++kind)
        list->addItem(SingleOperationKindText(kind), kind);
    list->setCurrentIndex(0);
    return list;
}

} // namespace

CFrmCashManSingleOp::CFrmCashManSingleOp(const AccountPickerData &accounts, QWidget *parent)
    : CDailyInputPanel(parent), m_kind(newKindList(this))
{
    setObjectName(QStringLiteral("singleAccountPanel"));
    addRow(tr("&Operation:"), m_kind);
    m_account = addAccountRow(tr("&Account:"), accounts, "account");
    m_value = addAmountRow(tr("&Value:"), "value");
    m_observations = addObservationsRow();
    setCheckedFields(m_account, nullptr, m_value);
    // activated fires only when the user picks an item, not on setCurrentIndex, so just a real
    // choice discards the kept kind.
    connect(m_kind, &QComboBox::activated, this, [this] { m_keptKind.reset(); });
}

void CFrmCashManSingleOp::fill(const DailyInputRecord &record)
{
    m_account->selectItemById(record.ACCFROM);
    const int kind = m_kind->findData(record.ACCTO);
    if (kind >= 0)
        m_kind->setCurrentIndex(kind);
    else
        m_keptKind = record.ACCTO;
    m_observations->setPlainText(record.OBSERVATIONS);
    m_value->setText(FormatAmount(record.VALUE, 2));
}

void CFrmCashManSingleOp::write(DailyInputRecord &record) const
{
    record.ACCFROM = m_account->selectedId();
    record.ACCTO = m_keptKind.value_or(m_kind->currentData().toInt());
    record.OBSERVATIONS = m_observations->toPlainText();
    record.VALUE = m_value->value();
    // This kind of input has neither rate nor commission, so both are stored as 0.
    record.CUR_EXCHANGE = 0;
    record.CUR_COMISSION = 0;
}
