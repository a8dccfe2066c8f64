#pragma once

#include <vector>

#include "exchange/statementmapping.h"

// Marks and unticks the readable lines that look like a Transaction already in the data file:
// the same day (the same minute when `sameMinute`), the same two accounts and the same stored
// value. Each operation of the file answers for one line only, so a statement that holds the
// same purchase twice where the file holds it once keeps one of them ticked. Reads the shared
// connection; its errors pass unchanged.
void MarkLikelyDuplicates(std::vector<StatementLine> &lines, bool sameMinute);
