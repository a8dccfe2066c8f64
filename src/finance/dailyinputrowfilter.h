#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <QString>
#include <QStringMatcher>

#include "finance/amountcellsearch.h"
#include "finance/dailyinputcells.h"
#include "finance/dailyinputfilter.h"

// The Data view's row test for one filter state, with everything that depends only on the
// filter and the accounts worked out once, so a pass over many rows touches each row only.
class DailyInputRowFilter
{
  public:
    DailyInputRowFilter(const DailyInputFilter &filter, const DailyInputCells &cells);

    bool passes(const DailyInputRecord &record) const;
    // Positions of the passing records, in their order.
    std::vector<int> shownPositions(const std::vector<DailyInputRecord> &records) const;

  private:
    // What the filter decides about a "From" or "To / Oper" cell.
    struct CellVerdict
    {
        bool matchesAccount = false;
        bool containsSearch = false;
    };
    struct AccountVerdict
    {
        CellVerdict cell;
        int currency = 0;
    };

    void judgeAccounts(const AccountTable &accounts, const QString &accountPath);
    const AccountVerdict &account(int id) const;
    const CellVerdict &toCell(const DailyInputRecord &record) const;
    bool passesAccount(const DailyInputRecord &record) const;
    bool passesCurrency(const DailyInputRecord &record) const;
    bool containsSearch(const DailyInputRecord &record) const;
    bool textContainsSearch(const QString &text) const;

    bool m_filtersAccount = false;
    int m_currency = -1;
    int m_operation = -1;
    QString m_fromBound;
    QString m_toBound;
    QString m_search;
    QStringMatcher m_searchMatcher;
    std::optional<AmountCellSearch> m_amountSearch;
    std::unordered_map<int, AccountVerdict> m_accounts;
    AccountVerdict m_missingAccount;
    std::vector<int> m_typeFilterCodes;
    std::vector<bool> m_typeContainsSearch;
    std::vector<CellVerdict> m_kinds;
    CellVerdict m_unknownKind; // of a kind that has no text
};

// True when the record passes all six tests of the filter.
bool ApplyRowFilter(const DailyInputRecord &record, const DailyInputFilter &filter,
                    const DailyInputCells &cells);
