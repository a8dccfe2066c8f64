/*
 * Loads one currency into the fields, checks them and writes them back as an insert or an update.
 * The identifier m_id decides which: 0 means the currency is not stored yet. The reference list
 * governs the value field through applyReferenceRule, and referenceId is the one place that tells
 * which reference holds, for the rule, the checks and the record alike.
 */
#include "finance/ui/frmcurrenciesdata.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "data/codedvalues.h"
#include "data/lookuplist.h"
#include "finance/currencygridcells.h"
#include "finance/currencystatements.h"
#include "finance/currencyvalidation.h"
#include "finance/ui/frmcurrencies.h"
#include "shell/amountfield.h"
#include "shell/multilinefield.h"

namespace {

constexpr int kHelpTopic = 131206;
constexpr int kPrefixLength = 30;
constexpr int kDescriptionLength = 50;

QLineEdit *limitedEdit(const QString &name, int length)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(length);
    return edit;
}

} // namespace

CFrmCurrenciesData::CFrmCurrenciesData(FrmCurrencies &form, int id)
    : CEditorBase(tr("Currencies - Stock"), kHelpTopic, &form), m_form(form), m_id(id),
      m_type(new QComboBox), m_prefix(limitedEdit(QStringLiteral("prefix"), kPrefixLength)),
      m_description(limitedEdit(QStringLiteral("description"), kDescriptionLength)),
      m_reference(new QComboBox), m_value(new CAmountField), m_observations(new CMultiLineField)
{
    m_type->setObjectName(QStringLiteral("type"));
    m_reference->setObjectName(QStringLiteral("reference"));
    m_value->setObjectName(QStringLiteral("value"));
    m_observations->setObjectName(QStringLiteral("observations"));
    for (int code : kCurrencyTypeCodes)
        m_type->addItem(CurrencyTypeText(code), code);
    // Entry 0 stands for the base currency and, being added first, is the choice a new currency
    // starts with.
    m_reference->addItem(BaseCurrencyText(), 0);
    for (const searchitem &currency : LoadLookupList(QStringLiteral("CURRENCIES")))
        m_reference->addItem(currency.text, currency.id);
    m_value->setDecimals(CurrencyGridCells::kValueDecimals);
    m_value->setNegativeAllowed(false);

    fields()->addRow(tr("&Type:"), m_type);
    fields()->addRow(tr("&Prefix:"), m_prefix);
    fields()->addRow(tr("&Description:"), m_description);
    fields()->addRow(tr("&Reference:"), m_reference);
    fields()->addRow(tr("&Value:"), m_value);
    fields()->addRow(tr("O&bservations:"), m_observations);
    resize(420, 340);

    if (m_id != 0)
        load();
    // Called by hand because the signal is connected only below: the rule must hold for the loaded
    // or initial reference as well.
    applyReferenceRule();
    connect(m_reference, &QComboBox::currentIndexChanged, this,
            &CFrmCurrenciesData::applyReferenceRule);
}

void CFrmCurrenciesData::load()
{
    const CCurrency currency = ReadCurrency(m_id);
    m_type->setCurrentIndex(m_type->findData(currency.CURTYPE));
    m_prefix->setText(currency.PREFIX);
    m_description->setText(currency.DESCRIPTION);
    // Kept before the list is set: when findData gives -1 for a reference no longer listed,
    // referenceId falls back on this value.
    m_storedReference = currency.REFERENCE;
    m_reference->setCurrentIndex(m_reference->findData(currency.REFERENCE));
    m_value->setValue(currency.VALUE);
    m_observations->setPlainText(currency.OBSERVATIONS);
}

int CFrmCurrenciesData::referenceId() const
{
    // A reference that was deleted is in no list; the currency keeps it until another is chosen.
    return m_reference->currentIndex() < 0 ? m_storedReference : m_reference->currentData().toInt();
}

void CFrmCurrenciesData::applyReferenceRule()
{
    // The index test keeps an unlisted reference from counting as the base currency. When another
    // reference is chosen later, the field is enabled again and still shows the 1 until the user
    // changes it.
    const bool onBase = m_reference->currentIndex() >= 0 && referenceId() == 0;
    if (onBase)
        m_value->setValue(1);
    m_value->setEnabled(!onBase);
}

QList<EditorCheck> CFrmCurrenciesData::checks() const
{
    const auto fault = FirstCurrencyFault(
        {m_id, m_prefix->text(), m_description->text(), m_value->numberText(), referenceId()});
    if (!fault)
        return {};
    // Indexed by the number of the fault's field, so the order must follow that enumeration: 0 is
    // the prefix, 1 the description, 2 the value and 3 the reference. Only the first fault is
    // reported.
    QWidget *const focus[] = {m_prefix, m_description, m_value, m_reference};
    return {{true, fault->message, focus[int(fault->field)]}};
}

CCurrency CFrmCurrenciesData::record() const
{
    CCurrency currency;
    currency.ID = m_id;
    currency.CURTYPE = m_type->currentData().toInt();
    currency.PREFIX = m_prefix->text();
    currency.DESCRIPTION = m_description->text();
    currency.REFERENCE = referenceId();
    currency.VALUE = m_value->value();
    currency.OBSERVATIONS = m_observations->toPlainText();
    return currency;
}

void CFrmCurrenciesData::save()
{
    CCurrency currency = record();
    // Noted before the insert gives m_id its new number; the list needs it to choose between
    // appending and rewriting the row.
    const bool isNew = m_id == 0;
    if (isNew)
        m_id = InsertCurrency(currency);
    else
        UpdateCurrency(currency);
    m_form.currencySaved(currency, isNew);
}
