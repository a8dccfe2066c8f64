#pragma once

#include <map>

#include "data/pathlist.h"
#include "finance/account.h"

// All accounts by ID, as loaded once by the form that needs them, with their full paths.
// An ID it does not hold reads as an account with PARENT 0, ID_CUR 0, an empty description
// and ACCTYPE -1 (neither Salary nor Expense).
class AccountTable
{
  public:
    // Adds every row of ACCOUNTS of the shared connection; a later row with the same ID
    // replaces an earlier one, and a row with an integer out of range is left out as a data
    // error. Errors of the connection pass unchanged.
    void Load();

    bool contains(int id) const { return m_accounts.count(id) != 0; }
    const CAccount &account(int id) const;
    const std::map<int, CAccount> &accounts() const { return m_accounts; }
    // The account's full path ("Assets\Banks\Checking"); empty for an ID the table lacks.
    QString path(int id) const { return m_paths.text(id); }
    const PathList &paths() const { return m_paths; }

  private:
    std::map<int, CAccount> m_accounts;
    PathList m_paths;
};
