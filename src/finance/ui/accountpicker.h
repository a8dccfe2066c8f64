#pragma once

#include <vector>

#include "data/shortcutkeys.h"
#include "data/treenode.h"

class CTreePicker;

// The chart of accounts as the account pickers show it: the tree and the shortcut keys, read
// once for every picker of a window.
struct AccountPickerData
{
    std::vector<TreeNode> nodes;
    std::vector<Citemkey> keys;
};

// Reads the shared connection; its errors pass unchanged.
AccountPickerData LoadAccountPickerData();

// Fills the picker with the accounts and their shortcuts and shows its small search button,
// which opens the account search with the picker as its target.
void SetUpAccountPicker(CTreePicker *picker, const AccountPickerData &data);
