/*
 * Picks the bars for the item selected in the statistics tree. The path becomes a chain of nodes
 * from the top down, the group decides between period and account bars, and the chain is shortened
 * by one when the parent's bars are wanted. The chain points into the tree, which must stay
 * unchanged meanwhile.
 */
#include "finance/statschart.h"

#include <algorithm>
#include <cmath>

#include "finance/statisticsoptions.h"

namespace {

using Chain = std::vector<const StatsNode *>; // an item and its parents, the top item first

Chain chainOf(const std::vector<StatsNode> &tree, std::span<const int> path)
{
    Chain chain;
    const std::vector<StatsNode> *level = &tree;
    for (int position : path) {
        // One bad position drops the part of the chain already found: the result is the first top
        // item, not the deepest item reached.
        if (position < 0 || size_t(position) >= level->size())
            return tree.empty() ? Chain() : Chain{&tree.front()};
        chain.push_back(&(*level)[size_t(position)]);
        level = &chain.back()->children;
    }
    if (chain.empty() && !tree.empty())
        chain.push_back(&tree.front());
    return chain;
}

void addBar(StatsChart &chart, const QString &label, const StatsNode &node, bool marked)
{
    if (std::isfinite(node.value))
        chart.bars.push_back({label, node.value, node.amount, marked});
}

// Searches depth first. Period rows never match, but their children are searched too.
const StatsNode *findAccount(const StatsNode &node, int account)
{
    for (const StatsNode &child : node.children) {
        if (!child.periodRow && child.account == account)
            return &child;
        if (const StatsNode *found = findAccount(child, account))
            return found;
    }
    return nullptr;
}

bool hasPeriodRows(const StatsNode &node)
{
    return std::any_of(node.children.begin(), node.children.end(),
                       [](const StatsNode &child) { return child.periodRow; });
}

// The periods of chain.back(), the bar of `marked` marked.
void addPeriodBars(StatsChart &chart, const Chain &chain, const StatsNode *marked)
{
    const StatsNode &owner = *chain.back();
    if (hasPeriodRows(owner)) {
        for (const StatsNode &row : owner.children) {
            if (row.periodRow)
                addBar(chart, row.label, row, &row == marked);
        }
        return;
    }
    // An account below a period item: its own node in each period item beside that one.
    const auto period = std::find_if(chain.rbegin(), chain.rend(),
                                     [](const StatsNode *node) { return node->periodRow; });
    // A period item at the very top has no owner to take the other periods from, so there are no
    // bars.
    if (period == chain.rend() || std::next(period) == chain.rend())
        return;
    for (const StatsNode &row : (*std::next(period))->children) {
        if (!row.periodRow)
            continue;
        if (const StatsNode *found = findAccount(row, owner.account))
            addBar(chart, row.label, *found, &row == *period);
    }
}

void addAccountBars(StatsChart &chart, const StatsNode &owner, const StatsNode *marked)
{
    for (const StatsNode &child : owner.children) {
        if (!child.periodRow)
            addBar(chart, child.label, child, &child == marked);
    }
    // Amounts of 50, -80 and -20 end as -80, 50, -20; equal sizes keep their tree order. The
    // comparison relies on addBar having left out NaN, which would break the sort's ordering.
    std::stable_sort(chart.bars.begin(), chart.bars.end(),
                     [](const StatsChartBar &a, const StatsChartBar &b) {
                         return std::abs(a.value) > std::abs(b.value);
                     });
}

bool hasAccounts(const StatsNode &node)
{
    return std::any_of(node.children.begin(), node.children.end(),
                       [](const StatsNode &child) { return !child.periodRow; });
}

} // namespace

StatsChart StatsChartOf(const std::vector<StatsNode> &tree, std::span<const int> path, int group)
{
    StatsChart chart;
    Chain chain = chainOf(tree, path);
    if (chain.empty())
        return chart;
    // Kept before the chain is shortened, so that the item's own bar can still be found and marked
    // among its parent's.
    const StatsNode *selected = chain.back();
    const bool periods = group == StatisticsOptions::ByYear || group == StatisticsOptions::ByMonth;
    chart.kind = periods ? StatsChart::Periods : StatsChart::Accounts;
    // A period row stands for its owner's periods, a leaf for its parent's accounts.
    const bool ofParent = periods ? selected->periodRow : !hasAccounts(*selected);
    // A top item has no parent and stays the owner, even if that leaves the chart without bars.
    if (ofParent && chain.size() > 1)
        chain.pop_back();
    chart.title = chain.back()->label;
    if (periods)
        addPeriodBars(chart, chain, selected);
    else
        addAccountBars(chart, *chain.back(), selected);
    return chart;
}
