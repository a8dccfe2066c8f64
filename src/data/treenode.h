#pragma once

#include <QString>

#include "data/nestedtree.h"

// One entry of a tree loaded from a hierarchical table, ready for a tree widget.
struct TreeNode
{
    int id = 0;
    QString text;
    int picture = 0;
    bool open = false;
    ChildList<TreeNode> children;
};
