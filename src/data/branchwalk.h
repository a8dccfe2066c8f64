#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// One row of a hierarchy as its links name it.
struct HierarchyLink
{
    int id = 0;
    int parent = 0;
};

// Visits the rows below `rootId` in pre-order: a row, then its whole branch, then its next
// sibling; siblings in the order of `rows`. `visit` gets the row's index in `rows` and its depth
// (0 for a child of the root). A row whose ID was met before, the root's included, is skipped
// with its branch, so links that form a loop end the walk. So is a row with ID 0: PARENT 0
// marks the top level, whose rows are nobody's branch.
void WalkBranch(const std::vector<HierarchyLink> &rows, int rootId,
                const std::function<void(std::size_t row, int depth)> &visit);
