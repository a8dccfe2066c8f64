#pragma once

#include "data/pathlist.h"
#include "finance/account.h"

class CppSQLite3Query;

// Statements on ACCOUNTS through the shared connection. Integers stand in the statement text,
// DESCRIPTION and OBSERVATIONS are bound; database errors pass to the caller.

// Gives the account the table's next identifier, inserts it and returns that identifier.
int InsertAccount(CAccount &account);
// Rewrites the row of the account's ID (not the ID itself).
void UpdateAccount(const CAccount &account);
// Fills every stored field but ID from the row of `account.ID`; a missing row gives 0 and
// empty texts.
void ReadAccount(CAccount &account);
void DeleteAccount(int id);
// The account's ID_CUR as stored; 0 for NULL or when no row has that ID.
int AccountCurrencyId(int id);
// The cursor's current row. Its full path is in the accounts' path list (LoadAccountPaths):
// the paths of a deep chain of accounts, made for every account, would not fit in memory.
CAccount ReadAccountRow(const CppSQLite3Query &row);
// The path list of every account, for the account table and the cells of daily inputs.
PathList LoadAccountPaths();
