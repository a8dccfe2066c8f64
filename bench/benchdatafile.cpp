/*
 * Fills a new database with a fixed chart of accounts and a stream of random operations, and can
 * write the same operations as a ledger journal. The chart goes in first; then operations are
 * drawn one at a time, and each is bound to a prepared insert and, with a journal open, turned
 * into a balanced entry. Account identifiers tie the parts together: the operations, the account
 * rows and the journal's names all refer to the one chart table. All random values come from a
 * single seeded generator, so adding or removing one draw changes every value drawn after it.
 */
#include "benchdatafile.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include <QDate>
#include <QFile>

#include "data/cppsqlite3.h"
#include "data/schema.h"

namespace {

// Stored as they are in ACCTYPE, so the numbers are part of the file's content.
enum Kind { Cash = 0, Salary = 1, Bank = 2, Stock = 3, Expense = 4 };
// These are the ID values of the rows that insertChart writes to CURRENCIES, and also the indexes
// into commodityOf's table. All three must change together.
enum Currency { Eur = 1, Usd = 2, Acme = 3 };

// One account of the chart. `parent` is the identifier of another entry, or 0 at the top level;
// the currency may be left out for euro accounts.
struct ChartAccount
{
    int id;
    int parent;
    int type;
    const char *name;
    int currency = Eur;
};

// Groups first, then leaves; identifiers in this order.
constexpr std::array kChart{
    ChartAccount{1, 0, Bank, "Assets"},
    ChartAccount{2, 1, Cash, "Cash"},
    ChartAccount{3, 2, Cash, "Wallet"},
    ChartAccount{4, 2, Cash, "Petty cash"},
    ChartAccount{5, 1, Bank, "Banks"},
    ChartAccount{6, 5, Bank, "Checking"},
    ChartAccount{7, 5, Bank, "Savings"},
    ChartAccount{8, 5, Bank, "Joint account"},
    ChartAccount{9, 5, Bank, "Dollar account", Usd},
    ChartAccount{10, 1, Stock, "Investments"},
    ChartAccount{11, 10, Stock, "Brokerage", Usd},
    ChartAccount{12, 10, Stock, "ACME shares", Acme},
    ChartAccount{13, 10, Stock, "Pension fund"},
    ChartAccount{14, 0, Salary, "Income"},
    ChartAccount{15, 14, Salary, "Salary Anna"},
    ChartAccount{16, 14, Salary, "Salary Ben"},
    ChartAccount{17, 14, Salary, "Bonus"},
    ChartAccount{18, 14, Salary, "Interest"},
    ChartAccount{19, 14, Salary, "Dividends", Usd},
    ChartAccount{20, 14, Salary, "Rental income"},
    ChartAccount{21, 0, Expense, "Expenses"},
    ChartAccount{22, 21, Expense, "Housing"},
    ChartAccount{23, 22, Expense, "Rent"},
    ChartAccount{24, 22, Expense, "Electricity"},
    ChartAccount{25, 22, Expense, "Water"},
    ChartAccount{26, 22, Expense, "Internet"},
    ChartAccount{27, 22, Expense, "Repairs"},
    ChartAccount{28, 21, Expense, "Food"},
    ChartAccount{29, 28, Expense, "Groceries"},
    ChartAccount{30, 28, Expense, "Restaurants"},
    ChartAccount{31, 28, Expense, "Coffee"},
    ChartAccount{32, 21, Expense, "Transport"},
    ChartAccount{33, 32, Expense, "Fuel"},
    ChartAccount{34, 32, Expense, "Public transport"},
    ChartAccount{35, 32, Expense, "Car insurance"},
    ChartAccount{36, 32, Expense, "Car service"},
    ChartAccount{37, 32, Expense, "Parking"},
    ChartAccount{38, 21, Expense, "Health"},
    ChartAccount{39, 38, Expense, "Doctor"},
    ChartAccount{40, 38, Expense, "Pharmacy"},
    ChartAccount{41, 38, Expense, "Dental"},
    ChartAccount{42, 21, Expense, "Leisure"},
    ChartAccount{43, 42, Expense, "Books"},
    ChartAccount{44, 42, Expense, "Cinema"},
    ChartAccount{45, 42, Expense, "Sports"},
    ChartAccount{46, 42, Expense, "Travel"},
    ChartAccount{47, 42, Expense, "Hobbies"},
    ChartAccount{48, 21, Expense, "Family"},
    ChartAccount{49, 48, Expense, "Childcare"},
    ChartAccount{50, 48, Expense, "School"},
    ChartAccount{51, 48, Expense, "Gifts"},
    ChartAccount{52, 48, Expense, "Clothes"},
    ChartAccount{53, 21, Expense, "Finance"},
    ChartAccount{54, 53, Expense, "Bank fees"},
    ChartAccount{55, 53, Expense, "Taxes"},
    ChartAccount{56, 53, Expense, "Insurance"},
    ChartAccount{57, 21, Expense, "Other"},
    ChartAccount{58, 0, Bank, "Liabilities"},
    ChartAccount{59, 58, Bank, "Credit card"},
    ChartAccount{60, 58, Bank, "Mortgage"},
    ChartAccount{61, 58, Bank, "Car loan"},
};

// Identifiers from kChart. The accounts in this list and the next three are all leaves held in
// euros, so payments, income and transfers between them need no exchange rate. That is why
// Dividends (19), a dollar account, is not among the salaries.
constexpr std::array kPayers{3, 4, 6, 8, 59};
constexpr std::array kExpenses{23, 24, 25, 26, 27, 29, 30, 31, 33, 34, 35, 36, 37, 39,
                               40, 41, 43, 44, 45, 47, 49, 50, 51, 52, 54, 55, 56, 57};
constexpr std::array kSalaries{15, 16, 17, 18, 20};
constexpr std::array kTransferAccounts{3, 4, 6, 7, 8, 13, 59, 60, 61};
// Three of the nine are empty, so about a third of the operations have no remark. The last one has
// letters outside ASCII, so the texts must be read as UTF-8.
constexpr std::array kRemarks{"",
                              "",
                              "",
                              "Groceries at the market",
                              "Monthly rent",
                              "Invoice 2019-114",
                              "Birthday present for Ben",
                              "Quarterly payment; see contract",
                              "Café & Bäckerei"};

// `value` is in the currency of the `to` account. Except for type 0, which ignores `exchange`, the
// `from` account gives value * exchange in its own currency. In type 4 `to` is not an account but
// a code from 0 to 3.
struct Operation
{
    int type;
    int from;
    int to;
    double value;
    double exchange = 0.0;
    double commission = 0.0;
};

class OperationMaker
{
  public:
    // One roll from 0 to 99 picks the kind by rising limits: 55% expenses, 10% income, 15%
    // transfers, 8% currency exchanges, 4% share purchases, 3% investments and 5% single-account
    // operations. Each limit includes those before it, so the order of the tests matters. A roll
    // of 70, for example, is a transfer.
    Operation next()
    {
        const int roll = percent();
        if (roll < 55)
            return {0, pick(kPayers), pick(kExpenses), amount(2.0, 250.0)};
        if (roll < 65)
            return {0, pick(kSalaries), 6, amount(800.0, 4000.0)};
        if (roll < 80) {
            const int from = pick(kTransferAccounts);
            int to = pick(kTransferAccounts);
            // A transfer needs two different accounts. When both picks agree, the target becomes
            // 6, or 7 if the source is 6 itself.
            if (to == from)
                to = from == 6 ? 7 : 6;
            return {0, from, to, amount(20.0, 2000.0)};
        }
        if (roll < 88) {
            const bool toDollars = percent() < 60;
            // The rate is the price of one unit of the target currency in the source's: 0.900 to
            // 0.999 euros for a dollar, or 1.100 to 1.199 dollars for a euro. Buying 100 dollars
            // at 0.95 takes 95 euros from account 6.
            const double rate = toDollars ? 0.9 + percent() / 1000.0 : 1.1 + percent() / 1000.0;
            return {1,    toDollars ? 6 : 9, toDollars ? 9 : 6, amount(50.0, 3000.0),
                    rate, cents(0.0, 5.0)};
        }
        if (roll < 92)
            return {
                // Buys 1 to 10 whole shares at 140.0 to 159.8 dollars each; 5 shares at 150 take
                // 750 dollars from account 11.
                2, 11, 12, double(1 + percent() / 10), 140.0 + percent() / 5.0, cents(1.0, 10.0)};
        if (roll < 95)
            return {3, 7, 13, amount(100.0, 1000.0), 1.0, cents(0.0, 3.0)};
        // The remainder gives the codes 0 to 3 equally often, as 100 is a multiple of 4.
        return {4, pick(kTransferAccounts), percent() % 4, amount(1.0, 500.0)};
    }

    const char *remark() { return kRemarks[size_t(m_random() % kRemarks.size())]; }
    int percent() { return int(m_random() % 100); }
    std::mt19937 &random() { return m_random; }

  private:
    template <size_t N> int pick(const std::array<int, N> &ids) { return ids[m_random() % N]; }
    double cents(double low, double high)
    {
        return std::round(std::uniform_real_distribution<double>(low, high)(m_random) * 100.0) /
               100.0;
    }
    // Most amounts small, a few large.
    double amount(double low, double high)
    {
        // Cubing a number between 0 and 1 pushes it towards 0. A middle draw of 0.5 becomes 0.125,
        // so in the range 2 to 250 it gives 2 + 248 * 0.125 = 33.00, and half of all amounts lie
        // below that.
        const double t = std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
        return std::round((low + (high - low) * t * t * t) * 100.0) / 100.0;
    }

    std::mt19937 m_random{20240601};
};

// Ledger's view of one account: its full path joined by ':', and its commodity.
struct JournalAccount
{
    std::string name;
    const char *commodity = "EUR";
};

const char *commodityOf(int currency)
{
    // Currency identifiers start at 1, so the first entry only fills index 0.
    static constexpr std::array kCommodities{"EUR", "EUR", "USD", "ACME"};
    return kCommodities[size_t(currency)];
}

// Builds the names in one pass, indexed by account identifier. This needs identifiers that run
// from 1 without gaps and each parent listed before its children, since a child's name extends the
// finished name of its parent: 22 is "Expenses:Housing", which makes 24
// "Expenses:Housing:Electricity". Slot 0 stays empty and stands for the missing parent of a
// top-level account.
std::vector<JournalAccount> journalAccounts()
{
    std::vector<JournalAccount> accounts(kChart.size() + 1);
    for (const ChartAccount &account : kChart) {
        const std::string own = account.name;
        const std::string &parent = accounts[size_t(account.parent)].name;
        accounts[size_t(account.id)] = {account.parent ? parent + ":" + own : own,
                                        commodityOf(account.currency)};
    }
    return accounts;
}

// One journal entry that moves the same values as the daily input.
void writeEntry(std::FILE *journal, const std::vector<JournalAccount> &accounts, const char *date,
                const Operation &op)
{
    // Indexed by the operation type, so the order has to follow the numbers 0 to 4.
    static constexpr std::array kTypeNames{"Transaction", "Currency exchange", "Stock operation",
                                           "Investment", "Single account operation"};
    // Only the first ten characters of the date text are printed: "2015-01-01 09:30" gives
    // "2015-01-01".
    std::fprintf(journal, "%.10s %s\n", date, kTypeNames[size_t(op.type)]);
    const JournalAccount &from = accounts[size_t(op.from)];
    // Handled before `to` is looked up as an account, because here it is a code. Code 2 takes the
    // value from the account and the others add it. The second posting has no amount, so ledger
    // fills in the one that balances the entry.
    if (op.type == 4) {
        const double sign = op.to == 2 ? -1.0 : 1.0;
        std::fprintf(journal, "    %s  %.2f %s\n    Equity:Adjustments\n\n", from.name.c_str(),
                     sign * op.value, from.commodity);
        return;
    }
    const JournalAccount &to = accounts[size_t(op.to)];
    // Type 0 leaves `exchange` at 0.0, so multiplying by it would make the amount given zero.
    const double given = op.type == 0 ? op.value : op.value * op.exchange;
    // One side is made a std::string so that the texts are compared and not the two pointers.
    if (std::string(from.commodity) == to.commodity) {
        std::fprintf(journal, "    %s  %.5f %s\n    %s  %.5f %s\n", to.name.c_str(), op.value,
                     to.commodity, from.name.c_str(), -given, from.commodity);
    } else {
        // Through a conversion account, so that each commodity balances on its own: prices on
        // postings would make ledger keep a price history of every exchange.
        std::fprintf(journal,
                     "    %s  %.5f %s\n    Equity:Conversion  %.5f %s\n"
                     "    Equity:Conversion  %.5f %s\n    %s  %.5f %s\n",
                     to.name.c_str(), op.value, to.commodity, -op.value, to.commodity, given,
                     from.commodity, from.name.c_str(), -given, from.commodity);
    }
    if (op.commission != 0.0)
        std::fprintf(journal, "    Expenses:Commissions  %.2f EUR\n    %s  %.2f EUR\n",
                     op.commission, from.name.c_str(), -op.commission);
    std::fputs("\n", journal);
}

// The currency values build on each other: a dollar is 0.9 of currency 1 and an ACME share 150 of
// currency 2, which makes a share worth 135 euros.
void insertChart(CppSQLite3DB &db)
{
    db.execDML(
        QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, "
                       "REFERENCE, VALUE, OBSERVATIONS) VALUES "
                       "(1, 1, '€', 'Euro', 0, 1, ''), (2, 1, '$', 'US dollar', 1, 0.9, ''), "
                       "(3, 2, 'ACME', 'ACME shares', 2, 150, '')"));
    CppSQLite3Statement insert = db.compileStatement(QStringLiteral(
        "INSERT INTO ACCOUNTS (PARENT, ID, ACCTYPE, DESCRIPTION, SHORTCUT1, SHORTCUT2, ID_CUR, "
        "OBSERVATIONS) VALUES (?, ?, ?, ?, 0, 0, ?, '')"));
    // Bind positions count the question marks only; the two shortcuts and the remark are constants
    // in the statement, so position 5 is ID_CUR.
    for (const ChartAccount &account : kChart) {
        insert.bind(1, account.parent);
        insert.bind(2, account.id);
        insert.bind(3, account.type);
        insert.bind(4, QString::fromUtf8(account.name));
        insert.bind(5, account.currency);
        insert.execDML();
    }
}

} // namespace

void GenerateBenchDataFile(const QString &path, int operations, const QString &journalPath)
{
    QFile::remove(path);
    CppSQLite3DB db;
    db.open(path);
    EnsureSchema(db);
    // Stays null when no journal is wanted, and the loop then writes to the database alone.
    std::FILE *journal = nullptr;
    if (!journalPath.isEmpty())
        journal = std::fopen(QFile::encodeName(journalPath).constData(), "w");
    const std::vector<JournalAccount> accounts = journalAccounts();

    // One transaction around all the inserts. Without it SQLite would commit each row by itself,
    // which is far slower for a large file.
    db.execDML(QStringLiteral("BEGIN"));
    insertChart(db);
    CppSQLite3Statement insert = db.compileStatement(QStringLiteral(
        "INSERT INTO DAILYINPUT (ID, OPERID, ACCFROM, ACCTO, OPERTYPE, VALUE, OBSERVATIONS, "
        "CUR_EXCHANGE, CUR_COMISSION, DATE) VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?)"));
    OperationMaker maker;
    const qint64 first = QDate(2015, 1, 1).toJulianDay();
    const qint64 days = QDate(2025, 1, 1).toJulianDay() - first;
    for (int i = 0; i < operations; ++i) {
        const Operation op = maker.next();
        // Spreads the operations evenly over the 3653 days: number 50,000 of 100,000 falls on day
        // 1826, which is 2020-01-01. As `i` stays below `operations`, the end date is never
        // reached, and with no operations the division is not run. The product is 64-bit because
        // an int would overflow past about 587,000 operations.
        const QDate day = QDate::fromJulianDay(first + qint64(i) * days / operations);
        char date[32];
        // Hours run from 7 to 20. Zero padding keeps every date at 16 characters, so that dates
        // sort as text in time order.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d", day.year(), day.month(),
                      day.day(), 7 + maker.percent() % 14, maker.percent() % 60);
        insert.bind(1, i + 1);
        insert.bind(2, op.from);
        insert.bind(3, op.to);
        insert.bind(4, op.type);
        insert.bind(5, op.value);
        insert.bind(6, QString::fromUtf8(maker.remark()));
        insert.bind(7, op.exchange);
        insert.bind(8, op.commission);
        insert.bind(9, QString::fromLatin1(date));
        insert.execDML();
        if (journal)
            writeEntry(journal, accounts, date, op);
    }
    db.execDML(QStringLiteral("COMMIT"));
    if (journal)
        std::fclose(journal);
}
