/*
 * Loads currencies and accounts into sorted vectors, then answers conversion factors from memory.
 * An account leads to its currency, whose values are multiplied along the references. A factor of
 * 0 stands for a link that cannot be followed.
 */
#include "data/conversiontable.h"

#include <algorithm>
#include <climits>

#include "data/database.h"

namespace {

// The binary search needs ascending IDs, which the ORDER BY in Load provides. Loading twice into
// one table would break that order.
template <typename Record> const Record *FindById(const std::vector<Record> &records, int id)
{
    const auto it = std::lower_bound(records.begin(), records.end(), id,
                                     [](const Record &r, int wanted) { return r.ID < wanted; });
    return it != records.end() && it->ID == id ? &*it : nullptr;
}

// ID_CUR may be stored as a floating value; beyond the integers it saturates, so that it names
// no currency rather than overflowing.
int TruncatedId(double value)
{
    return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

} // namespace

void ConversionTable::Load()
{
    CppSQLite3DB &db = SharedDb();
    for (CppSQLite3Query q = db.execQuery(QStringLiteral("SELECT * FROM CURRENCIES ORDER BY ID"));
         !q.eof(); q.nextRow()) {
        const currencydata currency{q.getIntField("ID"), q.getFloatField("VALUE"),
                                    q.getIntField("REFERENCE")};
        // Checked after the fields are read, because the integer reads are what mark a row as out
        // of range.
        if (RowInRange(q, QStringLiteral("CURRENCIES"), db))
            m_currencies.push_back(currency);
    }
    for (CppSQLite3Query q = db.execQuery(QStringLiteral("SELECT * FROM ACCOUNTS ORDER BY ID"));
         !q.eof(); q.nextRow()) {
        const accountdata account{q.getIntField("ID"), TruncatedId(q.getFloatField("ID_CUR"))};
        if (RowInRange(q, QStringLiteral("ACCOUNTS"), db))
            m_accounts.push_back(account);
    }
}

double ConversionTable::AccountFactor(int accountId) const
{
    const accountdata *account = FindById(m_accounts, accountId);
    return account ? CurrencyChainFactor(account->ID_CUR) : 0.0;
}

// A currency worth 2 that refers to one worth 5 with reference 0 gives 2 * 5 = 10. With two
// currencies referring to each other, two steps pass without an end and the result is 0.
double ConversionTable::CurrencyChainFactor(int currencyId) const
{
    if (currencyId == 0)
        return 1.0;
    double factor = 1.0;
    int current = currencyId;
    // Each currency can be met once; a walk longer than the table has come round a loop.
    for (size_t step = 0; step < m_currencies.size(); ++step) {
        const currencydata *currency = FindById(m_currencies, current);
        if (!currency)
            return 0.0;
        factor *= currency->VALUE;
        if (currency->VALUE == 1.0 || currency->REFERENCE == 0)
            return factor;
        current = currency->REFERENCE;
    }
    return 0.0;
}
