#pragma once

#include "data/tabletree.h"

// The tree of the chart of accounts: every account from the top level down, with the account
// pictures. Shown by the accounts screen, the pickers of accounts and the account search.
TableTreeSource AccountTreeSource();
