#pragma once

#include "data/currency.h"

// Statements on CURRENCIES through the shared connection. Texts are bound, VALUE is stored
// rounded to 5 decimals; database errors pass to the caller.

// Gives the record the table's next identifier, inserts it and returns that identifier.
int InsertCurrency(CCurrency &currency);
// Rewrites the row of the record's ID (not the ID itself).
void UpdateCurrency(const CCurrency &currency);
// The row of `id`; a missing row gives 0, 0.0 and empty texts (ID stays `id`).
CCurrency ReadCurrency(int id);
void DeleteCurrency(int id);
