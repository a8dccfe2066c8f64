/*
 * Loads the accounts and their path list together and answers lookups from memory, so later
 * changes to ACCOUNTS do not show until the next load.
 */
#include "finance/accounttable.h"

#include "data/database.h"
#include "finance/accountstatements.h"

namespace {

CAccount missingAccount()
{
    CAccount account;
    account.ACCTYPE = -1;
    return account;
}

} // namespace

void AccountTable::Load()
{
    m_paths = LoadAccountPaths();
    for (CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM ACCOUNTS"));
         !q.eof(); q.nextRow()) {
        CAccount account = ReadAccountRow(q);
        if (RowInRange(q, QStringLiteral("ACCOUNTS")))
            m_accounts[account.ID] = std::move(account);
    }
}

const CAccount &AccountTable::account(int id) const
{
    // It is static because a reference is returned: it must remain valid after the call.
    static const CAccount missing = missingAccount();
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? missing : found->second;
}
