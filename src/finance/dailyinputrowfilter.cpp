#include "finance/dailyinputrowfilter.h"

#include <QDateTime>

#include "data/codedvalues.h"
#include "data/datetimetext.h"
#include "data/pathmatch.h"
#include "data/rowsearch.h"
#include "finance/accounttable.h"

namespace {

constexpr int kOperationTypes = 5;
constexpr int kSingleOperationKinds = 4;
constexpr int kSingleAccountOperation = 4;

// Empty, so filtering nothing, for a date edit that holds no valid date.
QString dayStartText(const std::optional<QDate> &date)
{
    if (!date || !date->isValid())
        return QString();
    return FormatDateTimeText(QDateTime(*date, QTime(0, 0)));
}

} // namespace

DailyInputRowFilter::DailyInputRowFilter(const DailyInputFilter &filter,
                                         const DailyInputCells &cells)
    : m_filtersAccount(!filter.accountPath.isEmpty()), m_currency(filter.currency),
      m_operation(filter.operation), m_fromBound(dayStartText(filter.from)),
      m_toBound(dayStartText(filter.to)), m_search(filter.searchText),
      m_searchMatcher(filter.searchText, Qt::CaseInsensitive)
{
    judgeAccounts(cells.accounts(), filter.accountPath);
    m_missingAccount = {{m_filtersAccount && PathMatches(QString(), filter.accountPath),
                         TextContains(QString(), m_search)},
                        0};
    // A kind names no account, so it never matches the account filter.
    for (int kind = 0; kind < kSingleOperationKinds; ++kind)
        m_kinds.push_back({false, TextContains(cells.kindText(kind), m_search)});
    for (int type = 0; type < kOperationTypes; ++type) {
        m_typeFilterCodes.push_back(OperationTypeFromText(cells.typeText(type)));
        m_typeContainsSearch.push_back(TextContains(cells.typeText(type), m_search));
    }
    if (!m_search.isEmpty())
        m_amountSearch.emplace(m_search.toUpper(), cells.decimalSeparator(),
                               cells.thousandsSeparator());
}

// Every account's path judged in one pass down the hierarchy, without making the paths' texts:
// the paths of a deep chain of accounts add up to the square of its depth.
void DailyInputRowFilter::judgeAccounts(const AccountTable &accounts, const QString &accountPath)
{
    const PathList &paths = accounts.paths();
    std::vector<bool> matches;
    if (m_filtersAccount)
        matches = paths.matchesPath(accountPath);
    std::vector<TextSearchState> searches;
    if (!m_search.isEmpty())
        searches = paths.fold(TextSearchState(), [this](const TextSearchState &above,
                                                        const QString &name, bool first) {
            return NextTextSearchState(above, m_search, first ? name : u'\\' + name);
        });
    for (std::size_t row = 0; row < paths.size(); ++row) {
        CellVerdict verdict;
        verdict.matchesAccount = m_filtersAccount && matches[row];
        verdict.containsSearch = m_search.isEmpty() || searches[row].found;
        const int id = paths.idAt(row);
        m_accounts.try_emplace(id, AccountVerdict{verdict, accounts.account(id).ID_CUR});
    }
}

const DailyInputRowFilter::AccountVerdict &DailyInputRowFilter::account(int id) const
{
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? m_missingAccount : found->second;
}

const DailyInputRowFilter::CellVerdict &
DailyInputRowFilter::toCell(const DailyInputRecord &record) const
{
    if (record.OPERTYPE != kSingleAccountOperation)
        return account(record.ACCTO).cell;
    const int kind = record.ACCTO;
    return kind >= 0 && kind < kSingleOperationKinds ? m_kinds[size_t(kind)] : m_unknownKind;
}

bool DailyInputRowFilter::passes(const DailyInputRecord &record) const
{
    if (!m_fromBound.isEmpty() && m_fromBound > record.DATE)
        return false;
    if (m_operation != -1) {
        const int type = record.OPERTYPE;
        const int code = type >= 0 && type < kOperationTypes ? m_typeFilterCodes[size_t(type)] : -1;
        if (code != m_operation)
            return false;
    }
    if (m_currency > 0 && !passesCurrency(record))
        return false;
    if (!m_toBound.isEmpty() && m_toBound < record.DATE)
        return false;
    if (m_filtersAccount && !passesAccount(record))
        return false;
    return m_search.isEmpty() || containsSearch(record);
}

// Judged by the currencies of the record's own accounts: ACCTO names an account for every
// type but the single account operation.
bool DailyInputRowFilter::passesCurrency(const DailyInputRecord &record) const
{
    if (account(record.ACCFROM).currency == m_currency)
        return true;
    return record.OPERTYPE != kSingleAccountOperation &&
           account(record.ACCTO).currency == m_currency;
}

// Judged by the record's own accounts: a single account operation's "To / Oper" cell holds
// its kind, whatever account may bear that name.
bool DailyInputRowFilter::passesAccount(const DailyInputRecord &record) const
{
    if (account(record.ACCFROM).cell.matchesAccount)
        return true;
    return record.OPERTYPE != kSingleAccountOperation && account(record.ACCTO).cell.matchesAccount;
}

bool DailyInputRowFilter::containsSearch(const DailyInputRecord &record) const
{
    const int type = record.OPERTYPE;
    if (type >= 0 && type < kOperationTypes && m_typeContainsSearch[size_t(type)])
        return true;
    if (account(record.ACCFROM).cell.containsSearch || toCell(record).containsSearch)
        return true;
    if (textContainsSearch(record.DATE) || textContainsSearch(record.OBSERVATIONS))
        return true;
    return m_amountSearch->matches(record.VALUE);
}

// As TextContains decides it, with the pattern prepared once for the whole pass.
bool DailyInputRowFilter::textContainsSearch(const QString &text) const
{
    return m_searchMatcher.indexIn(text) >= 0;
}

std::vector<int>
DailyInputRowFilter::shownPositions(const std::vector<DailyInputRecord> &records) const
{
    std::vector<int> shown;
    shown.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        if (passes(records[i]))
            shown.push_back(int(i));
    }
    return shown;
}

bool ApplyRowFilter(const DailyInputRecord &record, const DailyInputFilter &filter,
                    const DailyInputCells &cells)
{
    return DailyInputRowFilter(filter, cells).passes(record);
}
