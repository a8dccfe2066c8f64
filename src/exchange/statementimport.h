#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "exchange/statementmapping.h"

struct StatementImportResult
{
    int stored = 0;
    QString error; // why nothing was stored; empty on success
};

// Called now and then with the lines stored so far and the lines to store.
using ImportProgress = std::function<void(int done, int total)>;

// Stores the ticked lines that can be read, in their order, in one transaction of the shared
// connection: all of them or, when a statement fails, none. They take the identifiers that
// inserting them one by one would give and are rounded as every daily input is stored.
StatementImportResult ImportStatementLines(const std::vector<StatementLine> &lines,
                                           const ImportProgress &progress = {});
