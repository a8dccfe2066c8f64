/*
 * Builds the labelled rows of an editor panel and answers for the fields that the checks judge.
 * Rows are appended one below the other, so the order of the add calls is the order on screen. The
 * account and value fields must be registered with setCheckedFields() before describe() or
 * fieldWidget() is used, as both work from those pointers.
 */
#include "finance/ui/dailyinputpanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "finance/ui/accountpicker.h"
#include "shell/amountfield.h"
#include "shell/multilinefield.h"
#include "shell/stylebackground.h"
#include "shell/treepicker.h"

CDailyInputPanel::CDailyInputPanel(QWidget *parent) : QWidget(parent), m_rows(new QGridLayout(this))
{
    PaintStyleBackground(this);
    m_rows->setContentsMargins(12, 4, 12, 4);
    m_rows->setColumnStretch(1, 1);
}

void CDailyInputPanel::addRow(const QString &label, QWidget *field)
{
    // Read before anything is added, so label and field share the row; afterwards that row is
    // rowCount() - 1, which the methods below rely on.
    const int row = m_rows->rowCount();
    if (!label.isEmpty()) {
        auto *text = new QLabel(label, this);
        text->setBuddy(field);
        m_rows->addWidget(text, row, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    // Without a label the field starts in column 0 and spans both columns.
    m_rows->addWidget(field, row, label.isEmpty() ? 0 : 1, 1, label.isEmpty() ? 2 : 1);
}

CTreePicker *CDailyInputPanel::addAccountRow(const QString &label,
                                             const AccountPickerData &accounts, const char *name)
{
    auto *picker = new CTreePicker(this);
    picker->setObjectName(QLatin1String(name));
    SetUpAccountPicker(picker, accounts);
    addRow(label, picker);
    return picker;
}

// With `beside`, both widgets share a container with equal stretch, and addRow() first makes that
// container the label's buddy. With an empty label the cell in column 0 holds the container
// itself, so the cast to a label gives null and no buddy is set.
CAmountField *CDailyInputPanel::addAmountRow(const QString &label, const char *name,
                                             QWidget *beside)
{
    auto *amount = new CAmountField(this);
    amount->setObjectName(QLatin1String(name));
    if (!beside) {
        addRow(label, amount);
        return amount;
    }
    auto *pair = new QWidget(this);
    auto *line = new QHBoxLayout(pair);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(beside, 1);
    line->addWidget(amount, 1);
    addRow(label, pair);
    // The label's mnemonic goes to the amount, not to the pair.
    if (auto *text =
            qobject_cast<QLabel *>(m_rows->itemAtPosition(m_rows->rowCount() - 1, 0)->widget()))
        text->setBuddy(amount);
    return amount;
}

QPlainTextEdit *CDailyInputPanel::addObservationsRow()
{
    auto *observations = new CMultiLineField(this);
    observations->setObjectName(QStringLiteral("observations"));
    addRow(tr("&Observations:"), observations);
    m_rows->setRowStretch(m_rows->rowCount() - 1, 1);
    return observations;
}

// `to` may be null; `from` and `value` may not, because describe() reads them directly.
void CDailyInputPanel::setCheckedFields(CTreePicker *from, CTreePicker *to, CAmountField *value)
{
    m_checkedFrom = from;
    m_checkedTo = to;
    m_checkedValue = value;
}

void CDailyInputPanel::describe(DailyInputEditorInput &input) const
{
    input.fromText = m_checkedFrom->text();
    input.toText = m_checkedTo ? m_checkedTo->text() : QString();
    input.value = m_checkedValue->value();
}

QWidget *CDailyInputPanel::fieldWidget(DailyInputField field) const
{
    switch (field) {
    case DailyInputField::From:
        return m_checkedFrom;
    case DailyInputField::To:
        return m_checkedTo;
    // Every field other than the two accounts leads to the value.
    default:
        return m_checkedValue;
    }
}
