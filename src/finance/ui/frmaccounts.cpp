/*
 * Shows the accounts twice, as grid rows built by m_cells and as a tree read through
 * AccountTreeSource, and keeps the two in step. A saved account changes just its own grid row,
 * while the tree is loaded again after a save or a deletion. Both events also refresh the first
 * start guide, which startView has to create first.
 */
#include "finance/ui/frmaccounts.h"

#include "data/stringtable.h"
#include "finance/accountstatements.h"
#include "finance/accounttreesource.h"
#include "finance/deletechecks.h"
#include "finance/ui/firststartguide.h"
#include "finance/ui/frmaccountdata.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"

namespace {

constexpr int kIdHeader = 392;
constexpr int kTypeHeader = 394;
constexpr int kObservationsHeader = 398;
constexpr int kDescriptionHeader = 400;
constexpr int kCurrencyHeader = 401;

} // namespace

CFrmAccounts::CFrmAccounts(FormHost &host, QWidget *parent) : CTreeListFormBase(host, parent)
{
}

void CFrmAccounts::startView(int argument)
{
    // The tree is loaded before the base class starts the view; m_guide stays null until the last
    // step, and accountSaved and recordDeleted both dereference it.
    loadTree();
    CTreeListFormBase::startView(argument);
    m_guide = AddFirstStartGuide(*this);
}

QList<GridColumn> CFrmAccounts::columns() const
{
    // The order of the columns is not that of the text numbers: description (400) and currency
    // (401) come before observations (398).
    return {{LoadText(kIdHeader), 0},
            {LoadText(kTypeHeader), 55},
            {LoadText(kDescriptionHeader), 55},
            {LoadText(kCurrencyHeader), 55},
            {LoadText(kObservationsHeader), 55}};
}

void CFrmAccounts::fillRows()
{
    for (const QStringList &row : m_cells.loadRows())
        gridView()->grid()->appendRow(row);
}

void CFrmAccounts::loadTree()
{
    reloadTree(AccountTreeSource());
}

void CFrmAccounts::editRecord(int id)
{
    CFrmAccountData editor(*this, id);
    editor.exec();
}

void CFrmAccounts::accountSaved(const CAccount &account, bool isNew)
{
    putRecordRow(m_cells.cells(account), isNew);
    loadTree();
    m_guide->refresh();
}

QString CFrmAccounts::deleteQuestion() const
{
    return tr("Confirm delete of selected account?");
}

DeleteCheck CFrmAccounts::deleteCheck(int id) const
{
    return AccountDeleteCheck(id);
}

void CFrmAccounts::deleteRecord(int id)
{
    DeleteAccount(id);
}

void CFrmAccounts::recordDeleted()
{
    loadTree();
    m_guide->refresh();
}
