/*
 * Turns flat lists of parent links into a downward walk over a branch and a search for rows on
 * loops. Both work with row indexes and explicit containers instead of recursion. WalkUp in the
 * header can take its onLoop answers from the result of RowsOnLoops.
 */
#include "data/branchwalk.h"

#include <unordered_map>
#include <unordered_set>

void WalkBranch(const std::vector<HierarchyLink> &rows, int rootId,
                const std::function<void(std::size_t row, int depth)> &visit)
{
    std::unordered_map<int, std::vector<std::size_t>> children;
    for (std::size_t i = 0; i < rows.size(); ++i)
        children[rows[i].parent].push_back(i);

    struct Pending
    {
        std::size_t row;
        int depth;
    };
    std::vector<Pending> stack;
    // Pushed in reverse so that the first sibling is visited first; an explicit stack keeps a
    // deep chain from exhausting the call stack.
    const auto pushChildren = [&](int parentId, int depth) {
        const auto found = children.find(parentId);
        if (found == children.end())
            return;
        for (auto it = found->second.rbegin(); it != found->second.rend(); ++it)
            stack.push_back({*it, depth});
    };

    // Holding 0 from the start skips rows with ID 0. For rows (1,0), (2,1), (3,0) and root 0, the
    // visits are 1 at depth 0, 2 at depth 1, 3 at depth 0.
    std::unordered_set<int> met{rootId, 0};
    pushChildren(rootId, 0);
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        const int id = rows[next.row].id;
        if (!met.insert(id).second)
            continue;
        visit(next.row, next.depth);
        pushChildren(id, next.depth + 1);
    }
}

// Every entry of `up` must be kNoRow or a valid index. Each row is walked once, then Done. With up
// = {1, 2, 1} the walk 0, 1, 2 returns to row 1 at position 1, so rows 1 and 2 are marked and row
// 0, which only leads there, is not.
std::vector<bool> RowsOnLoops(const std::vector<std::size_t> &up)
{
    enum : unsigned char { Unseen, OnWalk, Done };
    std::vector<unsigned char> state(up.size(), Unseen);
    std::vector<std::size_t> walk;
    std::vector<std::size_t> positionOnWalk(up.size());
    std::vector<bool> onLoop(up.size(), false);
    for (std::size_t start = 0; start < up.size(); ++start) {
        walk.clear();
        std::size_t at = start;
        for (; at != kNoRow && state[at] == Unseen; at = up[at]) {
            state[at] = OnWalk;
            positionOnWalk[at] = walk.size();
            walk.push_back(at);
        }
        // Coming back onto this walk closes a loop; meeting an earlier walk does not.
        if (at != kNoRow && state[at] == OnWalk) {
            for (std::size_t i = positionOnWalk[at]; i < walk.size(); ++i)
                onLoop[walk[i]] = true;
        }
        for (std::size_t row : walk)
            state[row] = Done;
    }
    return onLoop;
}
