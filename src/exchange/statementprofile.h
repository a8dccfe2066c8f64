#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "exchange/csvformat.h"
#include "exchange/statementcolumns.h"
#include "exchange/statementmapping.h"

// The choices made for one bank account's statements, kept so that the next statement of the
// same kind needs only its file.
struct StatementProfile
{
    CsvFileFormat format;
    StatementColumns columns;
    StatementAccounts accounts;
    QStringList headerNames; // the first line of the file, when it named the columns
    int columnCount = 0;
};

// The profiles as one text for the settings, and back; what cannot be read is left out.
QString StatementProfilesText(const std::vector<StatementProfile> &profiles);
std::vector<StatementProfile> StatementProfilesFromText(const QString &text);
// Puts `profile` first, in place of the one of the same bank account.
void RememberStatementProfile(std::vector<StatementProfile> &profiles,
                              const StatementProfile &profile);
// The most recent profile for a file of `separator` whose first non-blank record is `first`:
// with the same header names, else with the same number of columns; nullptr for none.
const StatementProfile *FindStatementProfile(const std::vector<StatementProfile> &profiles,
                                             QChar separator, const CsvRecord &first);
// The profile of the bank account `bank`; nullptr for none.
const StatementProfile *BankStatementProfile(const std::vector<StatementProfile> &profiles,
                                             int bank);
