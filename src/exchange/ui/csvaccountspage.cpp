/*
 * Lets the user pick three accounts and keeps the session's copy in step with the pickers.
 * Entering the page copies the session's accounts into the pickers; a later change in a picker
 * goes the other way, through accountsChanged(), which also refreshes the fault text and the
 * wizard's buttons. While m_showing is set the slots do nothing, so code that fills several
 * pickers sets it first and writes the result back once at the end.
 */
#include "exchange/ui/csvaccountspage.h"

#include <QFormLayout>
#include <QLabel>

#include "data/shortcutkeys.h"
#include "exchange/statementsession.h"
#include "finance/accounttreesource.h"
#include "finance/ui/frmaccsearch.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

namespace {

// Shows the account of `id`, or nothing for 0 or an account that no longer exists.
void ShowAccount(CTreePicker *picker, int id)
{
    picker->clear();
    picker->selectItemById(id);
}

} // namespace

CsvAccountsPage::CsvAccountsPage(StatementSession &session,
                                 const std::vector<StatementProfile> &profiles, QWidget *parent)
    : QWizardPage(parent), m_session(session), m_profiles(profiles),
      m_bank(addPicker("bankAccount")), m_moneyIn(addPicker("moneyInAccount")),
      m_moneyOut(addPicker("moneyOutAccount")), m_fault(new QLabel)
{
    setTitle(tr("Accounts"));
    setSubTitle(tr("A negative amount becomes a payment from the bank account to the money-out "
                   "account, a positive one a payment from the money-in account to the bank "
                   "account."));
    m_fault->setObjectName(QStringLiteral("accountsFault"));
    auto *form = new QFormLayout(this);
    form->addRow(tr("&Bank account of the statement:"), m_bank);
    form->addRow(tr("Money &in comes from (e.g. an Income account):"), m_moneyIn);
    form->addRow(tr("Money &out goes to (e.g. an Expense account):"), m_moneyOut);
    form->addRow(QString(), m_fault);
    connect(m_bank, &CTreePicker::pickerChanged, this, &CsvAccountsPage::bankChosen);
    connect(m_moneyIn, &CTreePicker::pickerChanged, this, &CsvAccountsPage::accountsChanged);
    connect(m_moneyOut, &CTreePicker::pickerChanged, this, &CsvAccountsPage::accountsChanged);
}

void CsvAccountsPage::initializePage()
{
    // Without the flag, a signal from the first picker would store the other two before they are
    // filled, losing the session's accounts.
    m_showing = true;
    const StatementAccounts accounts = m_session.accounts;
    ShowAccount(m_bank, accounts.bank);
    ShowAccount(m_moneyIn, accounts.moneyIn);
    ShowAccount(m_moneyOut, accounts.moneyOut);
    m_showing = false;
    accountsChanged();
}

bool CsvAccountsPage::isComplete() const
{
    // The same test gives the text of m_fault, so the page is incomplete exactly when a fault is
    // found.
    return StatementAccountsFault(m_session.accounts).isEmpty();
}

CTreePicker *CsvAccountsPage::addPicker(const char *name)
{
    auto *picker = new CTreePicker;
    picker->setObjectName(QString::fromLatin1(name));
    LoadTableTree(AccountTreeSource(), picker->tree());
    picker->setShortcutKeys(LoadShortcutKeys(QStringLiteral("ACCOUNTS")));
    picker->setSearchButtonVisible(true);
    connect(picker, &CTreePicker::searchRequested, this, [this, picker] {
        CFrmAccSearch search(*picker, this);
        search.exec();
    });
    return picker;
}

void CsvAccountsPage::bankChosen()
{
    if (m_showing)
        return;
    // A bank account without a profile leaves the counter-accounts as they are.
    if (const StatementProfile *profile = BankStatementProfile(m_profiles, m_bank->selectedId())) {
        m_showing = true;
        ShowAccount(m_moneyIn, profile->accounts.moneyIn);
        ShowAccount(m_moneyOut, profile->accounts.moneyOut);
        m_showing = false;
    }
    // Needed even after the profile's accounts were shown, since the flag held back the pickers'
    // own signals; this stores all three together.
    accountsChanged();
}

void CsvAccountsPage::accountsChanged()
{
    if (m_showing)
        return;
    m_session.accounts = {m_bank->selectedId(), m_moneyIn->selectedId(), m_moneyOut->selectedId()};
    m_fault->setText(StatementAccountsFault(m_session.accounts));
    emit completeChanged();
}
