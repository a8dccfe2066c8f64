#pragma once

#include <map>

#include "finance/account.h"

// All accounts by ID, as loaded once by the form that needs them, with their full paths.
// An ID it does not hold reads as an account with PARENT 0, ID_CUR 0, an empty description
// and ACCTYPE -1 (neither Salary nor Expense).
class AccountTable
{
  public:
    // Adds every row of ACCOUNTS of the shared connection; a later row with the same ID
    // replaces an earlier one. Errors of the connection pass unchanged.
    void Load();

    bool contains(int id) const { return m_accounts.count(id) != 0; }
    const CAccount &account(int id) const;
    const std::map<int, CAccount> &accounts() const { return m_accounts; }

  private:
    std::map<int, CAccount> m_accounts;
};
