/*
 * Loads the accounts, currencies and daily inputs from the shared connection, sets the filter from
 * the options and works out the shown rows once, in the constructor. The result, m_shown, holds
 * indexes into m_rows.records(), so it fits the rows as they were loaded then. The accounts and
 * currencies come first because the checks of the options look them up.
 */
#include "cli/dataview.h"

#include <algorithm>

#include "cli/clierror.h"
#include "data/database.h"
#include "finance/dailyinputrowfilter.h"
#include "finance/displaycurrency.h"

DataView::DataView(const CliOptions &options, QChar decimalSeparator, QChar thousandsSeparator)
    : m_cells(m_accounts, decimalSeparator, thousandsSeparator)
{
    m_accounts.Load();
    m_currencies.Load();
    for (CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM CURRENCIES"));
         !q.eof(); q.nextRow()) {
        const int id = q.getIntField("ID");
        // A row that RowInRange turns down gets no entry here, so an option naming its ID fails as
        // an unknown currency.
        if (RowInRange(q, QStringLiteral("CURRENCIES")))
            m_currencyIds.push_back(id);
    }
    if (options.account)
        chooseAccount(*options.account);
    if (options.currencyFilter) {
        checkCurrency(*options.currencyFilter, "--currency-filter");
        m_filter.currency = *options.currencyFilter;
    }
    m_filter.operation = options.operation;
    m_filter.from = options.from;
    m_filter.to = options.to;
    m_filter.searchText = options.search;

    m_rows.Load();
    // The filter must be complete and the rows loaded by now; later changes to m_filter would not
    // reach m_shown.
    m_shown = DailyInputRowFilter(m_filter, m_cells).shownPositions(m_rows.records());
}

std::vector<int> DataView::shownIds() const
{
    std::vector<int> ids;
    ids.reserve(m_shown.size());
    for (int position : m_shown)
        ids.push_back(m_rows.records()[size_t(position)].ID);
    return ids;
}

int DataView::displayCurrency(const std::optional<int> &chosen) const
{
    // A chosen ID is checked here and not in the constructor, so a bad --currency throws when the
    // statistics ask for it.
    if (chosen) {
        checkCurrency(*chosen, "--currency");
        return *chosen;
    }
    return DefaultDisplayCurrency(m_currencyIds, m_currencies);
}

// The picker shows the account's description; with an empty one its text is empty, and an
// empty picker filters nothing.
void DataView::chooseAccount(int id)
{
    if (!m_accounts.contains(id))
        throw CliError(QStringLiteral("no account has ID %1").arg(id));
    const CAccount &account = m_accounts.account(id);
    if (account.DESCRIPTION.isEmpty())
        return;
    // The path is what the row filter gets, while the ID is kept for the statistics; both are set
    // together or not at all.
    m_filter.accountPath = m_accounts.path(id);
    m_filterAccount = id;
}

void DataView::checkCurrency(int id, const char *option) const
{
    if (std::find(m_currencyIds.begin(), m_currencyIds.end(), id) == m_currencyIds.end())
        throw CliError(
            QStringLiteral("bad value for %1: no currency has ID %2").arg(option).arg(id));
}
