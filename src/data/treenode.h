#pragma once

#include <vector>

#include <QString>

// One entry of a tree loaded from a hierarchical table, ready for a tree widget.
struct TreeNode
{
    int id = 0;
    QString text;
    int picture = 0;
    bool open = false;
    std::vector<TreeNode> children;
};
