/*
 * Arranges the flat list of totals as a tree of display nodes, in one of two layouts: accounts
 * with their periods, or periods with their accounts. A builder first sorts each entry into maps
 * keyed by parent account, by account and by period, and the layout methods then walk those maps
 * from the top down. One routine nests the accounts in both layouts, guided by the children map it
 * is given. Pictures and open folders come in a second pass, since they depend on whether a
 * finished node has children.
 */
#include "finance/statstree.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "data/formatamount.h"
#include "data/stringtable.h"
#include "finance/accounttable.h"

namespace {

// Also the PARENT of the top-level accounts, so the same key finds the whole's own rows and the
// accounts directly below it.
constexpr int kWhole = 0;
constexpr int kTotalText = 142;
constexpr int kOtherPicture = 33;

struct Amount
{
    int account;
    double amount;
};

// Turns the key-ordered entries into the tree, reading each list of children off in one pass
// so that every node keeps the order of the keys.
class TreeBuilder
{
  public:
    // The entries are needed only during construction, but the accounts and options are kept by
    // reference and must outlive the builder.
    TreeBuilder(const std::vector<StatsEntry> &entries, const AccountTable &accounts,
                const StatisticsOptions &options, double displayFactor)
        : m_accounts(accounts), m_options(options), m_factor(displayFactor)
    {
        for (const StatsEntry &entry : entries)
            sortIn(entry);
    }

    StatsNode accountsThenPeriods()
    {
        StatsNode total = wholeNode();
        for (const StatsEntry &row : m_periodRows[kWhole])
            total.children.push_back(periodItem(row.period, kWhole, row.amount));
        std::unordered_set<int> built{kWhole};
        addAccounts(total, m_children[kWhole], m_children, built);
        return total;
    }

    StatsNode periodsThenAccounts()
    {
        StatsNode total = wholeNode();
        // Periods come in the ascending order of their text, whatever order the entries had.
        for (auto &[period, children] : m_childrenByPeriod) {
            // A period for which the whole has no entry shows 0.
            const auto whole = m_wholeByPeriod.find(period);
            StatsNode periodNode =
                periodItem(period, kWhole, whole == m_wholeByPeriod.end() ? 0.0 : whole->second);
            // New for each period, since the same account may stand under several.
            std::unordered_set<int> built{kWhole};
            // Period rows are left out because the node above already names the period;
            // m_periodRows would list all periods of each account under it.
            addAccounts(periodNode, children[kWhole], children, built, false);
            total.children.push_back(std::move(periodNode));
        }
        return total;
    }

  private:
    using Children = std::unordered_map<int, std::vector<Amount>>;

    void sortIn(const StatsEntry &entry)
    {
        if (entry.period.isEmpty()) {
            if (entry.account == kWhole)
                m_wholeAmount += entry.amount;
            else
                m_children[m_accounts.account(entry.account).PARENT].push_back(
                    {entry.account, entry.amount});
            return;
        }
        m_periodRows[entry.account].push_back(entry);
        // Taken before the test below, so that a period with only the whole's row still gets its
        // item.
        Children &byPeriod = m_childrenByPeriod[entry.period];
        if (entry.account == kWhole) {
            m_wholeAmount += entry.amount;
            m_wholeByPeriod[entry.period] = entry.amount;
        } else {
            byPeriod[m_accounts.account(entry.account).PARENT].push_back(
                {entry.account, entry.amount});
        }
    }

    StatsNode wholeNode() const { return item(LoadText(kTotalText), kWhole, m_wholeAmount); }

    // Each account once, so parents that loop cannot nest without end. Depth first with a
    // stack of its own: a chain of accounts nests as deep as it is long.
    void addAccounts(StatsNode &parent, const std::vector<Amount> &accounts,
                     const Children &children, std::unordered_set<int> &built,
                     bool withPeriods = true) const
    {
        struct Frame
        {
            // Stays valid while the frame is on the stack: the list that holds this node grows
            // again only after the frame is popped.
            StatsNode *node;
            const std::vector<Amount> *accounts;
            std::size_t next;
        };
        std::vector<Frame> stack{{&parent, &accounts, 0}};
        while (!stack.empty()) {
            Frame &top = stack.back();
            if (top.next == top.accounts->size()) {
                stack.pop_back();
                continue;
            }
            // The position moves on before anything is pushed, because push_back may move the
            // frames and leave `top` dangling.
            const Amount &account = (*top.accounts)[top.next++];
            if (!built.insert(account.account).second)
                continue;
            StatsNode &node = top.node->children.emplace_back(item(
                m_accounts.account(account.account).DESCRIPTION, account.account, account.amount));
            if (withPeriods) {
                const auto rows = m_periodRows.find(account.account);
                if (rows != m_periodRows.end()) {
                    for (const StatsEntry &row : rows->second)
                        node.children.push_back(periodItem(row.period, row.account, row.amount));
                }
            }
            const auto below = children.find(account.account);
            if (below != children.end())
                stack.push_back({&node, &below->second, 0});
        }
    }

    StatsNode item(const QString &label, int account, double amount) const
    {
        StatsNode node;
        node.label = label;
        node.account = account;
        // An amount of 150 with a factor of 1.5 shows as 100. A factor of 0 gives infinity or NaN,
        // and then no amount text is set.
        node.value = amount / m_factor;
        if (std::isfinite(node.value))
            node.amount = FormatAmount(node.value, 2, m_options.decimalSeparator,
                                       m_options.thousandsSeparator);
        return node;
    }

    StatsNode periodItem(const QString &period, int account, double amount) const
    {
        StatsNode node = item(period, account, amount);
        node.periodRow = true;
        return node;
    }

    const AccountTable &m_accounts;
    const StatisticsOptions &m_options;
    double m_factor;
    double m_wholeAmount = 0.0;
    Children m_children; // accounts with a total, by parent
    std::unordered_map<int, std::vector<StatsEntry>> m_periodRows;
    std::map<QString, Children> m_childrenByPeriod;
    std::map<QString, double> m_wholeByPeriod;
};

// Folders are open; a leaf shows its account's type, or 33 for other types and for accounts
// the table does not hold.
void setPictures(std::vector<StatsNode> &nodes, const AccountTable &accounts)
{
    // An account with period rows counts as a folder even without child accounts, and a period row
    // at the end of a branch takes the picture of the account it carries.
    VisitPreOrder(nodes, [&accounts](StatsNode &node, int) {
        node.expanded = !node.children.empty();
        node.picture = node.expanded ? CTreeParams::kFolderPicture
                                     : CAccount::typePicture(accounts.account(node.account).ACCTYPE,
                                                             kOtherPicture);
    });
}

bool groupHasPeriods(int group)
{
    return group == StatisticsOptions::ByYear || group == StatisticsOptions::ByMonth;
}

} // namespace

std::vector<StatsNode> BuildStatsTree(const std::vector<StatsEntry> &entries,
                                      const AccountTable &accounts,
                                      const StatisticsOptions &options, double displayFactor)
{
    TreeBuilder builder(entries, accounts, options, displayFactor);
    std::vector<StatsNode> top;
    // Per-Acc needs periods to branch on; entries without any would leave only "Total" in that
    // layout, so it falls back to the accounts. Any other order gives an empty tree.
    if (options.order == StatisticsOptions::AccPer ||
        (options.order == StatisticsOptions::PerAcc && !groupHasPeriods(options.group)))
        top.push_back(builder.accountsThenPeriods());
    else if (options.order == StatisticsOptions::PerAcc)
        top.push_back(builder.periodsThenAccounts());
    setPictures(top, accounts);
    return top;
}
