#pragma once

#include <cstddef>
#include <vector>

// Trees held as nested `children` vectors, walked with explicit stacks: a tree is as deep as
// its table is long, which no call stack would survive.

// Visits every node of `roots` and below in pre-order, each with its depth (0 for a root).
// `visit` may change a node but not the lists it is in.
template <typename Nodes, typename Visit> void VisitPreOrder(Nodes &roots, Visit &&visit)
{
    struct Frame
    {
        Nodes *list;
        std::size_t next;
    };
    std::vector<Frame> stack{{&roots, 0}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == top.list->size()) {
            stack.pop_back();
            continue;
        }
        auto &node = (*top.list)[top.next++];
        visit(node, int(stack.size()) - 1);
        if (!node.children.empty())
            stack.push_back({&node.children, 0});
    }
}

// Empties `children`, destroying the subtrees level by level, so that destroying a deep tree
// never recurses.
template <typename Node> void ReleaseChildren(std::vector<Node> &children)
{
    if (children.empty())
        return;
    std::vector<std::vector<Node>> pending;
    pending.push_back(std::move(children));
    children.clear();
    while (!pending.empty()) {
        std::vector<Node> level = std::move(pending.back());
        pending.pop_back();
        for (Node &node : level) {
            if (!node.children.empty())
                pending.push_back(std::move(node.children));
        }
    }
}

// The children of a node (`std::vector<Node> children` of a plain struct), destroyed without
// recursion however deep the subtree below them goes.
template <typename Node> class ChildList : public std::vector<Node>
{
  public:
    using std::vector<Node>::vector;
    ChildList() = default;
    ChildList(const ChildList &) = default;
    ChildList(ChildList &&) noexcept = default;
    ChildList &operator=(const ChildList &) = default;
    ChildList &operator=(ChildList &&other) noexcept
    {
        ReleaseChildren<Node>(*this);
        std::vector<Node>::operator=(std::move(other));
        return *this;
    }
    ~ChildList() { ReleaseChildren<Node>(*this); }
};
