#pragma once

#include <unordered_map>
#include <vector>

#include <QHash>
#include <QString>

#include "finance/effectonaccount.h"
#include "finance/statsentry.h"

class AccountTable;
class CurrencyMap;

// The totals of the statistics: each counted record's effect posted to its accounts, all
// their ancestors and the whole, per period and over all periods. Amounts are added to each
// total in the order the records are counted. The walk up the parents ends at a parent met a
// second time, so looping links count each account once.
class StatsTotals
{
  public:
    // `group` and `oper` are the page's item values (see StatisticsOptions).
    StatsTotals(const AccountTable &accounts, CurrencyMap &currencies, int group, int oper);

    // Counts one shown record; `filterAccount` is the Data view's (0 for none).
    void count(const DailyInputRecord &record, int filterAccount);
    // Every total, ordered by the text key "%06d" of the account followed by the period,
    // compared byte by byte.
    std::vector<StatsEntry> entries() const;

  private:
    struct Cell
    {
        double amount = 0.0;
        bool exists = false;
    };
    struct Slot
    {
        int account = 0;
        AccountFacts facts;
        int up = -1; // the slot of the PARENT; -1 at the top
        bool onLoop = false;
        std::vector<Cell> cells;         // by period index; 0 is all periods
        signed char countsAsFilter = -1; // for m_filterAccount; -1 not known yet
    };

    int slotOf(int account);
    int addSlot(int account);
    int periodOf(const DailyInputRecord &record);
    bool countsAsFilter(int slot, int filterAccount);
    bool passesSignFilter(double amount) const;
    void post(int slot, int period, double amount);
    void add(Slot &slot, int period, double amount);

    const AccountTable &m_accounts;
    CurrencyMap &m_currencies;
    int m_periodLength;
    int m_oper;
    std::vector<Slot> m_slots;
    std::unordered_map<int, int> m_slotOfAccount;
    std::vector<QString> m_periods; // index 0 is the empty period
    QHash<QString, int> m_periodIndex;
    int m_filterAccount = 0;
    std::vector<bool> m_filterMatches; // by row of the accounts' path list
    QString m_lastPeriod;
    int m_lastPeriodIndex = 0;
};
