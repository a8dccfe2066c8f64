#pragma once

#include "data/lookuplist.h"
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
// The cursor's current row, its full path taken from `paths` (empty when it has none).
CAccount ReadAccountRow(const CppSQLite3Query &row, const LookupList &paths);
// The path list of every account, for ReadAccountRow and the cells of daily inputs.
LookupList LoadAccountPaths();
