/*
 * Keeps running totals per account and period as records are counted one by one. Each account met
 * gets a slot linked to its parent's, and count posts a record's effects to the slots of its
 * accounts, from where they climb to the ancestors. The whole has a slot of its own, fed directly
 * and not summed from the accounts. Slots and periods are created when first needed and referred
 * to by index, and entries lists the cells that received an amount.
 */
#include "finance/statstotals.h"

#include <algorithm>
#include <cstdio>

#include "data/branchwalk.h"
#include "data/currencymap.h"
#include "data/pathmatch.h"
#include "finance/accounttable.h"
#include "finance/statisticsoptions.h"

namespace {

constexpr int kSingleAccountOperation = 4;
constexpr int kWhole = 0;

// The number of leading characters of DATE that name the period: 2024-05-17 gives 2024 by year and
// 2024-05 by month.
int periodLength(int group)
{
    switch (group) {
    case StatisticsOptions::ByYear:
        return 4;
    case StatisticsOptions::ByMonth:
        return 7;
    default:
        return 0;
    }
}

// Zero padding makes byte order follow the account number for IDs of up to six digits: 000012
// sorts before 000100. An account's empty period comes before its dated ones, as the shorter key.
QByteArray entryKey(const StatsEntry &entry)
{
    char number[16];
    std::snprintf(number, sizeof number, "%06d", entry.account);
    return QByteArray(number) + entry.period.toUtf8();
}

} // namespace

StatsTotals::StatsTotals(const AccountTable &accounts, CurrencyMap &currencies, int group, int oper)
    : m_accounts(accounts), m_currencies(currencies), m_periodLength(periodLength(group)),
      m_oper(oper), m_periods{QString()}
{
    // Index 0 is reserved for the empty period, the total over all periods; add and periodOf rely
    // on it.
    m_periodIndex.insert(QString(), 0);
}

void StatsTotals::count(const DailyInputRecord &record, int filterAccount)
{
    const int period = periodOf(record);
    const int from = slotOf(record.ACCFROM);
    // Copied rather than referenced, since the slotOf call for ACCTO below may add to m_slots.
    const AccountFacts fromFacts = m_slots[size_t(from)].facts;
    if (record.OPERTYPE == kSingleAccountOperation) {
        // ACCTO holds a kind here, so it must not be given a slot.
        post(from, period, EffectOnAccount(record, record.ACCFROM, fromFacts, AccountFacts()));
        post(slotOf(kWhole), period,
             EffectOnAccount(record, filterAccount, fromFacts, AccountFacts()));
        return;
    }
    const int to = slotOf(record.ACCTO);
    const AccountFacts toFacts = m_slots[size_t(to)].facts;
    // Both sides climb separately. A transfer of 100 between two accounts under one parent gives
    // that parent -100 and +100, thus 0, but only -100 under the Negatives filter.
    post(from, period, EffectOnAccount(record, record.ACCFROM, fromFacts, toFacts));
    post(to, period, EffectOnAccount(record, record.ACCTO, fromFacts, toFacts));
    const int totalAccount =
        filterAccount == 0
            ? 0
            : TotalAccountFor(record, filterAccount, countsAsFilter(from, filterAccount),
                              countsAsFilter(to, filterAccount));
    post(slotOf(kWhole), period, EffectOnAccount(record, totalAccount, fromFacts, toFacts));
}

// By the path, as the Data view's account filter admits the rows: every account's path judged
// in one pass when the filter account changes, then known once per account.
bool StatsTotals::countsAsFilter(int slot, int filterAccount)
{
    const PathList &paths = m_accounts.paths();
    if (filterAccount != m_filterAccount) {
        // A new filter account makes the earlier answers stale, so each slot goes back to -1, not
        // judged yet.
        m_filterAccount = filterAccount;
        m_filterMatches = paths.matchesPath(m_accounts.path(filterAccount));
        for (Slot &each : m_slots)
            each.countsAsFilter = -1;
    }
    Slot &target = m_slots[size_t(slot)];
    if (target.countsAsFilter < 0) {
        const std::optional<std::size_t> row = paths.rowOf(target.account);
        // An account absent from the path list never counts as the filter account.
        target.countsAsFilter = row && m_filterMatches[*row] ? 1 : 0;
    }
    return target.countsAsFilter == 1;
}

std::vector<StatsEntry> StatsTotals::entries() const
{
    std::vector<std::pair<QByteArray, StatsEntry>> keyed;
    for (const Slot &slot : m_slots) {
        for (size_t period = 0; period < slot.cells.size(); ++period) {
            // A slot may exist without amounts, for instance when the sign filter stopped them
            // all; such cells give no entry, while a total of 0 does.
            if (!slot.cells[period].exists)
                continue;
            StatsEntry entry{slot.account, m_periods[period], slot.cells[period].amount};
            QByteArray key = entryKey(entry);
            keyed.emplace_back(std::move(key), std::move(entry));
        }
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<StatsEntry> sorted;
    sorted.reserve(keyed.size());
    for (auto &[key, entry] : keyed)
        sorted.push_back(std::move(entry));
    return sorted;
}

int StatsTotals::slotOf(int account)
{
    const auto found = m_slotOfAccount.find(account);
    return found != m_slotOfAccount.end() ? found->second : addSlot(account);
}

// Gives the account and each ancestor that has none yet a slot, walking up until the top or a
// slot met before; the new slots are consecutive, so coming back onto one of them closes a loop.
int StatsTotals::addSlot(int account)
{
    const int first = int(m_slots.size());
    for (int at = account;;) {
        const int slot = int(m_slots.size());
        m_slots.push_back({at, FactsOfAccount(at, m_accounts, m_currencies), -1, false, {}});
        m_slotOfAccount.emplace(at, slot);
        const int parent = at == kWhole ? 0 : m_accounts.account(at).PARENT;
        if (parent == 0)
            break;
        const auto known = m_slotOfAccount.find(parent);
        if (known == m_slotOfAccount.end()) {
            // The parent is added in the next pass and so lands at slot + 1.
            m_slots[size_t(slot)].up = slot + 1;
            at = parent;
            continue;
        }
        m_slots[size_t(slot)].up = known->second;
        // If new slots 5, 6 and 7 end with 7 pointing back to 6, then 6 and 7 are marked and 5 is
        // not. A parent slot older than this walk lies below first, and nothing is marked.
        for (int onLoop = known->second; onLoop >= first && onLoop <= slot; ++onLoop)
            m_slots[size_t(onLoop)].onLoop = true;
        break;
    }
    // The account itself was added before its ancestors, so its slot is the first one.
    return first;
}

int StatsTotals::periodOf(const DailyInputRecord &record)
{
    if (m_periodLength == 0)
        return 0;
    const QStringView period = QStringView(record.DATE).left(m_periodLength);
    // Neighbouring records often share a period, which saves the conversion and the hash lookup.
    if (period == m_lastPeriod)
        return m_lastPeriodIndex;
    m_lastPeriod = period.toString();
    const auto found = m_periodIndex.constFind(m_lastPeriod);
    if (found != m_periodIndex.constEnd()) {
        m_lastPeriodIndex = found.value();
    } else {
        m_lastPeriodIndex = int(m_periods.size());
        m_periods.push_back(m_lastPeriod);
        m_periodIndex.insert(m_lastPeriod, m_lastPeriodIndex);
    }
    return m_lastPeriodIndex;
}

bool StatsTotals::passesSignFilter(double amount) const
{
    switch (m_oper) {
    case StatisticsOptions::All:
        return true;
    case StatisticsOptions::Negatives:
        // Zero passes both this filter and the next, so a record without effect still creates an
        // entry.
        return amount <= 0;
    case StatisticsOptions::Positives:
        return amount >= 0;
    default:
        return false;
    }
}

void StatsTotals::post(int slot, int period, double amount)
{
    // The filter judges each single amount before it climbs, not the resulting total, so an
    // ancestor sums only amounts that passed.
    if (!passesSignFilter(amount))
        return;
    WalkUp(
        size_t(slot),
        [this](size_t at) { return m_slots[at].up < 0 ? kNoRow : size_t(m_slots[at].up); },
        [this](size_t at) { return m_slots[at].onLoop; },
        [&](size_t at) { add(m_slots[at], period, amount); });
}

void StatsTotals::add(Slot &slot, int period, double amount)
{
    // Grows to all periods known so far, which include this one because periodOf registers a
    // period before it is posted.
    if (slot.cells.size() <= size_t(period))
        slot.cells.resize(m_periods.size());
    Cell &cell = slot.cells[size_t(period)];
    cell.amount = cell.exists ? cell.amount + amount : amount;
    cell.exists = true;
    // Amounts of 30 in 2024-05 and 20 in 2024-06 also leave 50 in the account's cell 0. The whole
    // is left out, so under a period grouping its dated amounts are not summed there. The nested
    // call passes period 0 and so goes no deeper.
    if (slot.account != kWhole && period != 0)
        add(slot, 0, amount);
}
