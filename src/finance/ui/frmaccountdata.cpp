/*
 * Edits one account, or a new one when the id is 0. The constructor builds the fields, fills them
 * from the record or proposes the selected account as parent, and only then connects the rules.
 * The type decides whether the currency is shown, and type, parent and Root box together feed the
 * proposed currency. checks() and record() read the fields back, and save() writes the account and
 * tells the accounts form.
 */
#include "finance/ui/frmaccountdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "data/codedvalues.h"
#include "data/lookuplist.h"
#include "data/shortcutkeys.h"
#include "finance/accountstatements.h"
#include "finance/accounttreesource.h"
#include "finance/accountvalidation.h"
#include "finance/ui/frmaccounts.h"
#include "shell/hotkeyfield.h"
#include "shell/multilinefield.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

namespace {

constexpr int kHelpTopic = 131208;
constexpr int kAccountTypes = 6;

// The rows of the editor's grid; the observations take the currency row too for a Calculated
// account.
enum Row { ParentRow, RootRow, TypeRow, DescriptionRow, ShortcutRow, CurrencyRow, ObservationsRow };

} // namespace

CFrmAccountData::CFrmAccountData(CFrmAccounts &form, int id)
    : CEditorBase(tr("Account Information"), kHelpTopic, &form), m_form(form), m_id(id),
      m_rows(new QGridLayout), m_parent(new CTreePicker), m_root(new QCheckBox(tr("&Root"))),
      m_type(new QComboBox), m_description(new QLineEdit), m_shortcut(new CHotKeyField),
      m_currency(new QComboBox), m_observations(new CMultiLineField)
{
    m_parent->setObjectName(QStringLiteral("parent"));
    m_root->setObjectName(QStringLiteral("root"));
    m_type->setObjectName(QStringLiteral("type"));
    m_description->setObjectName(QStringLiteral("description"));
    m_shortcut->setObjectName(QStringLiteral("shortcut"));
    m_currency->setObjectName(QStringLiteral("currency"));
    m_observations->setObjectName(QStringLiteral("observations"));

    for (int code = 0; code < kAccountTypes; ++code)
        m_type->addItem(AccountTypeText(code), code);
    for (const searchitem &currency : LoadLookupList(QStringLiteral("CURRENCIES")))
        m_currency->addItem(currency.text, currency.id);
    // A combo box selects the first item added to it; this clears it, so that no currency counts
    // as chosen before the record or a proposal sets one.
    m_currency->setCurrentIndex(-1);
    // The tree has to be filled before load() or the proposal below can select a parent in it.
    LoadTableTree(AccountTreeSource(), m_parent->tree());
    m_parent->setShortcutKeys(LoadShortcutKeys(QStringLiteral("ACCOUNTS")));

    addRow(ParentRow, tr("&Parent:"), m_parent);
    m_rows->addWidget(m_root, RootRow, 1);
    addRow(TypeRow, tr("&Type:"), m_type);
    addRow(DescriptionRow, tr("&Description:"), m_description);
    addRow(ShortcutRow, tr("&ShortCut:"), m_shortcut);
    addRow(CurrencyRow, tr("&Currency:"), m_currency);
    m_observationsLabel = addRow(ObservationsRow, tr("O&bservations:"), m_observations);
    // The widest label: hiding it must not narrow the label column and move every field.
    QSizePolicy keepPlace = m_observationsLabel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_observationsLabel->setSizePolicy(keepPlace);
    m_rows->setRowStretch(ObservationsRow, 1);
    fields()->addRow(m_rows);
    resize(440, 380);

    if (m_id != 0)
        load();
    else if (const int proposed = m_form.selectedTreeId())
        m_parent->selectItemById(proposed);
    // Called by hand once the fields are filled: the signals are connected below, so loading does
    // not run the rules on a half-filled form.
    applyTypeRule();
    BindRootBox(m_root, m_parent);
    connect(m_type, &QComboBox::currentIndexChanged, this, &CFrmAccountData::applyTypeRule);
    connect(m_parent, &CTreePicker::pickerChanged, this, &CFrmAccountData::followParent);
    connect(m_root, &QCheckBox::toggled, this, &CFrmAccountData::followParent);
}

QLabel *CFrmAccountData::addRow(int row, const QString &label, QWidget *field)
{
    auto *text = new QLabel(label);
    text->setBuddy(field);
    m_rows->addWidget(text, row, 0, Qt::AlignLeft | Qt::AlignTop);
    m_rows->addWidget(field, row, 1);
    return text;
}

void CFrmAccountData::load()
{
    CAccount account;
    account.ID = m_id;
    ReadAccount(account);
    m_parent->selectItemById(account.PARENT);
    m_root->setChecked(account.PARENT == 0);
    m_type->setCurrentIndex(m_type->findData(account.ACCTYPE));
    m_description->setText(account.DESCRIPTION);
    m_shortcut->setHotKey({account.SHORTCUT1, account.SHORTCUT2});
    m_currency->setCurrentIndex(m_currency->findData(account.ID_CUR));
    m_observations->setPlainText(account.OBSERVATIONS);
}

// Shows the currency only for types that have one and moves the observations to suit: in row 6
// below a currency, otherwise from row 5 over two rows, 5 and 6. followParent() runs last because
// the type is part of what the proposal is made from.
void CFrmAccountData::applyTypeRule()
{
    const bool hasCurrency = AccountTypeHasCurrency(m_type->currentData().toInt());
    m_currency->setVisible(hasCurrency);
    m_observationsLabel->setVisible(hasCurrency);
    m_rows->removeWidget(m_observations);
    if (hasCurrency)
        m_rows->addWidget(m_observations, ObservationsRow, 1);
    else
        m_rows->addWidget(m_observations, CurrencyRow, 1, 2, 1);
    followParent();
}

// Asks ProposedCurrency() for a currency, given the parent, the type, the currency shown and the
// last one proposed. Without an answer the box stays as it is. An answer is remembered even if the
// list lacks it; the box is then left without a selection.
void CFrmAccountData::followParent()
{
    CurrencyProposal state;
    // With Root checked or no parent text, parentId keeps its default, whatever the picker still
    // holds selected.
    if (!m_root->isChecked() && !m_parent->text().isEmpty())
        state.parentId = m_parent->selectedId();
    state.type = m_type->currentData().toInt();
    state.shown = m_currency->currentIndex() < 0 ? -1 : m_currency->currentData().toInt();
    state.proposed = m_proposedCurrency;
    if (const auto next = ProposedCurrency(state)) {
        m_proposedCurrency = *next;
        m_currency->setCurrentIndex(m_currency->findData(*next));
    }
}

QList<EditorCheck> CFrmAccountData::checks() const
{
    AccountEditorInput input;
    input.parent = {m_id, m_root->isChecked(), m_parent->text(), m_parent->selectedId()};
    input.typeText = m_type->currentText();
    input.type = m_type->currentData().toInt();
    input.description = m_description->text();
    input.shortcut = {m_id, m_shortcut->hotKey().key, m_shortcut->hotKey().modifiers};
    input.currencyText = m_currency->currentText();
    input.observations = m_observations->toPlainText();
    const auto fault = FirstAccountFault(input);
    if (!fault)
        return {};
    // Indexed by the number of the fault's field, so the order here must match that enum: a field
    // numbered 2 sends the focus to the description.
    QWidget *const focus[] = {m_parent,   m_type,     m_description,
                              m_shortcut, m_currency, m_observations};
    return {{true, fault->message, focus[int(fault->field)]}};
}

CAccount CFrmAccountData::record() const
{
    CAccount account;
    account.ID = m_id;
    // Root wins over an account still selected in the picker; 0 is how a top-level account is
    // stored, and load() checks Root for it.
    account.PARENT = m_root->isChecked() ? 0 : m_parent->selectedId();
    account.ACCTYPE = m_type->currentData().toInt();
    account.DESCRIPTION = m_description->text();
    account.SHORTCUT1 = m_shortcut->hotKey().key;
    account.SHORTCUT2 = m_shortcut->hotKey().modifiers;
    account.OBSERVATIONS = m_observations->toPlainText();
    // -1 stands for no selection. The box is read even while hidden, so a type without a currency
    // stores what the box last held.
    account.ID_CUR = m_currency->currentIndex() < 0 ? -1 : m_currency->currentData().toInt();
    return account;
}

void CFrmAccountData::save()
{
    CAccount account = record();
    // Noted before the insert, which gives m_id the new id; a later save() then updates that
    // account instead of inserting a second one.
    const bool isNew = m_id == 0;
    if (isNew)
        m_id = InsertAccount(account);
    else
        UpdateAccount(account);
    m_form.accountSaved(account, isNew);
}
