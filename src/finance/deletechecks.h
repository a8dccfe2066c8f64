#pragma once

#include "data/deletecheck.h"

// What deleting an account needs first: a refusal while accounts lie below it (they would drop
// out of every tree and picker), else a question that names the operations using it, or the
// usual question when none does.
DeleteCheck AccountDeleteCheck(int id);

// What deleting a currency needs first: a question that names the accounts held in it and the
// currencies valued in it, or the usual question when none is.
DeleteCheck CurrencyDeleteCheck(int id);
