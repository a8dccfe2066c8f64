#pragma once

#include <cstddef>
#include <functional>
#include <limits>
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

// Links upward between the rows of a hierarchy: `up[row]` is the row of its parent, or kNoRow
// at the top level and where the parent is not among the rows.
constexpr std::size_t kNoRow = std::numeric_limits<std::size_t>::max();

// Which rows lie on a loop of upward links (a row that is its own ancestor), in linear time.
std::vector<bool> RowsOnLoops(const std::vector<std::size_t> &up);

// Visits `start` and the rows above it, nearest first, each once: the walk ends at the top, at a
// missing parent, or where it would come round a loop a second time. `onLoop(row)` tells the
// rows that lie on a loop; no set of met rows is needed.
template <typename Up, typename OnLoop, typename Visit>
void WalkUp(std::size_t start, Up &&up, OnLoop &&onLoop, Visit &&visit)
{
    std::size_t loopEntry = onLoop(start) ? start : kNoRow;
    visit(start);
    for (std::size_t at = up(start); at != kNoRow && at != loopEntry; at = up(at)) {
        if (loopEntry == kNoRow && onLoop(at))
            loopEntry = at;
        visit(at);
    }
}
