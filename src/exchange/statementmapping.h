#pragma once

#include <vector>

#include <QString>

#include "exchange/csv.h"
#include "exchange/statementcolumns.h"
#include "finance/dailyinputrecord.h"

// The accounts of a statement: the bank account it belongs to and the counter-accounts of money
// coming in and going out.
struct StatementAccounts
{
    int bank = 0;
    int moneyIn = 0;
    int moneyOut = 0;
};

// One operation line of a statement, read into the Transaction it becomes.
struct StatementLine
{
    int line = 0;            // where it starts in the file, counted from 1
    DailyInputRecord record; // as it will be stored; its ID is given on import
    QString fault;           // why the line cannot be read; empty when it can
    bool duplicate = false;  // an operation of the file looks the same
    bool ticked = false;     // to be imported
};

// The first fault of the accounts (all three chosen, the counter-accounts not the bank
// account), empty when there is none.
QString StatementAccountsFault(const StatementAccounts &accounts);
// The data records as Transactions: a negative amount from the bank account to the money-out
// account, a positive one from the money-in account to the bank account, VALUE the absolute
// amount, DATE the day at 00:00 unless a time column is chosen, the text columns' non-empty
// cells joined as the observations. A line that cannot be read carries its fault and is not
// ticked; every other line is ticked.
std::vector<StatementLine> MapStatement(const std::vector<CsvRecord> &records, bool header,
                                        const StatementColumns &columns,
                                        const StatementAccounts &accounts);
