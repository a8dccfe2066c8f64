#pragma once

#include <vector>

#include "cli/clioptions.h"
#include "data/currencymap.h"
#include "finance/accounttable.h"
#include "finance/dailyinputcells.h"
#include "finance/dailyinputfilter.h"
#include "finance/dailyinputtable.h"

// The desktop program's Data view without its window, on the open data file: every daily input,
// the filter the options set as its controls would, and the rows that filter shows.
class DataView
{
  public:
    // Throws CliError when an option names an account or currency the file does not hold.
    DataView(const CliOptions &options, QChar decimalSeparator, QChar thousandsSeparator);

    const AccountTable &accounts() const { return m_accounts; }
    CurrencyMap &currencies() { return m_currencies; }
    const DailyInputCells &cells() const { return m_cells; }
    const DailyInputTable &rows() const { return m_rows; }
    // The shown rows' identifiers in grid order.
    std::vector<int> shownIds() const;
    const std::vector<int> &shownPositions() const { return m_shown; }
    // The account the picker holds; 0 when its text is empty.
    int filterAccount() const { return m_filterAccount; }
    // The chosen display currency, checked; else the one the page starts on, or 0 when the
    // file has none.
    int displayCurrency(const std::optional<int> &chosen) const;

  private:
    void chooseAccount(int id);
    void checkCurrency(int id, const char *option) const;

    AccountTable m_accounts;
    CurrencyMap m_currencies;
    std::vector<int> m_currencyIds;
    DailyInputTable m_rows;
    DailyInputCells m_cells;
    DailyInputFilter m_filter;
    int m_filterAccount = 0;
    std::vector<int> m_shown;
};
