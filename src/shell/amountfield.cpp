/*
 * Keeps an amount text behind a fixed prefix in a line edit. A validator checks what is typed
 * against the field's current rules, and regroup() rewrites the number in its standard form when
 * editing ends. Values set by code go through setValue(), which holds them within the limits.
 */
#include "shell/amountfield.h"

#include <QValidator>

#include "data/amounttext.h"
#include "data/appvalues.h"
#include "data/formatamount.h"

namespace {

AmountTextRules rulesOf(const CAmountField &field)
{
    return {field.decimals(), field.negativeAllowed(), App().decimalSeparator,
            App().thousandsSeparator};
}

// Accepts the prefix followed by an amount text of the field's rules, up to its maximum.
class AmountValidator : public QValidator
{
  public:
    explicit AmountValidator(CAmountField *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &) const override
    {
        // An edit that would damage the prefix is refused here. The maximum works the same way:
        // with a maximum of 100, typing a further 0 after 100 has no effect.
        if (!input.startsWith(m_field->prefix()))
            return Invalid;
        const QString number = input.mid(m_field->prefix().size());
        if (!IsAmountText(number, rulesOf(*m_field)))
            return Invalid;
        const std::optional<double> maximum = m_field->maximum();
        if (maximum && CAmountField::valueOf(number) > *maximum)
            return Invalid;
        return Acceptable;
    }

  private:
    CAmountField *m_field;
};

} // namespace

CAmountField::CAmountField(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new AmountValidator(this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::editingFinished, this, &CAmountField::regroup);
    // A click or Home would put the cursor inside the prefix, where nothing can be typed.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        // A selection is left alone, so that selecting from the start still works. Moving the
        // cursor calls this again, but with the position at the prefix's end, which stops it.
        if (position < m_prefix.size() && text().startsWith(m_prefix) && !hasSelectedText())
            setCursorPosition(int(m_prefix.size()));
    });
}

void CAmountField::setPrefix(const QString &prefix)
{
    // Read before m_prefix changes, as numberText() strips the old prefix.
    const QString number = numberText();
    m_prefix = prefix;
    setText(m_prefix + number);
}

void CAmountField::setDecimals(int decimals)
{
    m_decimals = std::max(0, decimals);
}

void CAmountField::setNegativeAllowed(bool allowed)
{
    m_negativeAllowed = allowed;
}

QString CAmountField::numberText() const
{
    const QString all = text();
    return all.startsWith(m_prefix) ? all.mid(m_prefix.size()) : all;
}

double CAmountField::value() const
{
    return valueOf(numberText());
}

double CAmountField::valueOf(const QString &number)
{
    return AmountTextValue(number, {0, true, App().decimalSeparator, App().thousandsSeparator});
}

void CAmountField::setValue(double value)
{
    // In a percent field, -5 becomes 0 and 120 becomes 100.
    if (!m_negativeAllowed && value < 0)
        value = 0;
    if (m_maximum && value > *m_maximum)
        value = *m_maximum;
    setText(m_prefix + FormatAmount(value, m_decimals));
}

void CAmountField::clearValue()
{
    setText(m_prefix);
}

void CAmountField::regroup()
{
    // An empty field and a lone minus stay as they are; setValue() would put a formatted number in
    // their place.
    if (!isEmpty() && numberText() != QStringLiteral("-"))
        setValue(value());
}
