/*
 * Checks the signed amount that one operation contributes to an account, or to the whole when
 * account 0 is asked for. Each data row becomes a DailyInputRecord that is never stored; only the
 * accounts and currencies are, and they reach EffectOnAccount() through the two tables loaded from
 * the data file. The result depends on the operation type, on the account types of both sides and
 * on the currency factors.
 */
#include <QTest>

#include "data/currencymap.h"
#include "finance/accounttable.h"
#include "finance/effectonaccount.h"
#include "testdatafile.h"

class TestEffectOnAccount : public QObject
{
    Q_OBJECT

  private slots:
    void effect_data();
    void effect();
};

// Accounts by ID: 1 Cash, 2 Expense, 3 Salary, 4 and 5 and 9 Bank, all in currency 1 (factor
// 1); 6 Bank in currency 2 (factor 2), 7 Bank in currency 3 (factor 1.2), 8 Bank without a
// currency. 99 is not stored.
void TestEffectOnAccount::effect_data()
{
    // The account column is the one asked about: 0 stands for the whole, and 9 is a bank account
    // that takes no part in the operations. For operType 4 the to column holds a kind code, not an
    // account.
    QTest::addColumn<int>("operType");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("exchange");
    QTest::addColumn<double>("commission");
    QTest::addColumn<int>("account");
    QTest::addColumn<double>("effect");

    // An expense account as receiver gives minus the value whichever account is asked about, even
    // one that takes no part. A nonzero result therefore does not show that the account belongs to
    // the operation.
    QTest::newRow("cash to expense: cash") << 0 << 1 << 2 << 100.0 << 0.0 << 0.0 << 1 << -100.0;
    QTest::newRow("cash to expense: expense") << 0 << 1 << 2 << 100.0 << 0.0 << 0.0 << 2 << -100.0;
    QTest::newRow("cash to expense: whole") << 0 << 1 << 2 << 100.0 << 0.0 << 0.0 << 0 << -100.0;
    QTest::newRow("cash to expense: other") << 0 << 1 << 2 << 100.0 << 0.0 << 0.0 << 9 << -100.0;
    // A salary account as source works the same way with a plus sign.
    QTest::newRow("salary to bank: salary") << 0 << 3 << 4 << 100.0 << 0.0 << 0.0 << 3 << 100.0;
    QTest::newRow("salary to bank: bank") << 0 << 3 << 4 << 100.0 << 0.0 << 0.0 << 4 << 100.0;
    QTest::newRow("salary to bank: whole") << 0 << 3 << 4 << 100.0 << 0.0 << 0.0 << 0 << 100.0;
    QTest::newRow("salary to bank: other") << 0 << 3 << 4 << 100.0 << 0.0 << 0.0 << 9 << 100.0;
    // Between two bank accounts the sign depends on the side asked about. For the whole, and for
    // an outsider, the transfer cancels out to 0.
    QTest::newRow("bank to bank: source") << 0 << 4 << 5 << 100.0 << 0.0 << 0.0 << 4 << -100.0;
    QTest::newRow("bank to bank: destination") << 0 << 4 << 5 << 100.0 << 0.0 << 0.0 << 5 << 100.0;
    QTest::newRow("bank to bank: whole") << 0 << 4 << 5 << 100.0 << 0.0 << 0.0 << 0 << 0.0;
    QTest::newRow("bank to bank: other") << 0 << 4 << 5 << 100.0 << 0.0 << 0.0 << 9 << 0.0;
    // Account 4 matches both sides here; the source is tested first, so the result is -100 and not
    // +100.
    QTest::newRow("bank to itself: source rule first")
        << 0 << 4 << 4 << 100.0 << 0.0 << 0.0 << 4 << -100.0;
    // Both fixed signs could apply, the plus of a salary source and the minus of an expense
    // receiver. The expense wins.
    QTest::newRow("salary to expense: expense first")
        << 0 << 3 << 2 << 100.0 << 0.0 << 0.0 << 3 << -100.0;
    // The receiver, account 6, has factor 2, so 10 becomes 20 even though the source, with factor
    // 1, is asked about.
    QTest::newRow("transaction uses the receiver's factor")
        << 0 << 4 << 6 << 10.0 << 0.0 << 0.0 << 4 << -20.0;

    // The source pays value * exchange * its own factor, plus the commission: 50 * 1.5 * 1.2 + 3 =
    // 93. The commission is not multiplied by a factor. The destination gains 50 * 2 - 3 = 97.
    QTest::newRow("exchange: source") << 1 << 7 << 6 << 50.0 << 1.5 << 3.0 << 7 << -93.0;
    QTest::newRow("exchange: destination") << 1 << 7 << 6 << 50.0 << 1.5 << 3.0 << 6 << 97.0;
    // The whole takes the commission once: 100 - 90 - 3 = 7. An account outside the exchange still
    // gets the -3.
    QTest::newRow("exchange: whole") << 1 << 7 << 6 << 50.0 << 1.5 << 3.0 << 0 << 7.0;
    QTest::newRow("exchange: other") << 1 << 7 << 6 << 50.0 << 1.5 << 3.0 << 9 << -3.0;
    // Types 2 and 3 follow the same sums as type 1.
    QTest::newRow("stock operation: destination") << 2 << 7 << 6 << 50.0 << 1.5 << 3.0 << 6 << 97.0;
    QTest::newRow("investment: whole") << 3 << 7 << 6 << 50.0 << 1.5 << 3.0 << 0 << 7.0;

    // Kind codes 0, 1 and 3 add the value and 2 subtracts it, again without regard to the account
    // asked about. Code 5 is unknown and gives 0.
    QTest::newRow("single initial") << 4 << 4 << 0 << 40.0 << 0.0 << 0.0 << 4 << 40.0;
    QTest::newRow("single correction plus") << 4 << 4 << 1 << 40.0 << 0.0 << 0.0 << 0 << 40.0;
    QTest::newRow("single correction negative: account")
        << 4 << 4 << 2 << 40.0 << 0.0 << 0.0 << 4 << -40.0;
    QTest::newRow("single correction negative: whole")
        << 4 << 4 << 2 << 40.0 << 0.0 << 0.0 << 0 << -40.0;
    QTest::newRow("single correction negative: other")
        << 4 << 4 << 2 << 40.0 << 0.0 << 0.0 << 9 << -40.0;
    QTest::newRow("single earnings") << 4 << 4 << 3 << 40.0 << 0.0 << 0.0 << 9 << 40.0;
    QTest::newRow("single unknown kind") << 4 << 4 << 5 << 40.0 << 0.0 << 0.0 << 4 << 0.0;
    // A single account operation takes the factor of ACCFROM, as there is no receiver: 40 * 2 =
    // 80.
    QTest::newRow("single on account of factor 2")
        << 4 << 6 << 0 << 40.0 << 0.0 << 0.0 << 6 << 80.0;

    // An account without a currency, or one that is not stored, has factor 0, so amounts valued
    // through it vanish instead of failing.
    QTest::newRow("no currency: receiver") << 0 << 4 << 8 << 100.0 << 0.0 << 0.0 << 8 << 0.0;
    QTest::newRow("no currency: single") << 4 << 8 << 0 << 100.0 << 0.0 << 0.0 << 8 << 0.0;
    QTest::newRow("missing receiver") << 0 << 4 << 99 << 100.0 << 0.0 << 0.0 << 4 << 0.0;
    // Only the source's share drops out: 50 * 2 - 0 - 3 = 97.
    QTest::newRow("exchange from missing account")
        << 1 << 99 << 6 << 50.0 << 1.5 << 3.0 << 0 << 97.0;
    QTest::newRow("operation type 7") << 7 << 3 << 4 << 100.0 << 1.0 << 3.0 << 0 << 0.0;
    QTest::newRow("negative operation type") << -1 << 3 << 4 << 100.0 << 1.0 << 3.0 << 3 << 0.0;
}

void TestEffectOnAccount::effect()
{
    QFETCH(int, operType);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, value);
    QFETCH(double, exchange);
    QFETCH(double, commission);
    QFETCH(int, account);
    QFETCH(double, effect);

    TestDataFile file;
    file.exec({
        "INSERT INTO CURRENCIES (ID, REFERENCE, VALUE) VALUES (1, 0, 1), (2, 0, 2), (3, 0, 1.2)",
        "INSERT INTO ACCOUNTS (ID, ACCTYPE, ID_CUR) VALUES (1, 0, 1), (2, 4, 1), (3, 1, 1), "
        "(4, 2, 1), (5, 2, 1), (6, 2, 2), (7, 2, 3), (8, 2, 0), (9, 2, 1)",
    });
    // Both tables are filled by Load(), so the rows have to be in the data file before this point.
    AccountTable accounts;
    accounts.Load();
    CurrencyMap currencies;
    currencies.Load();

    DailyInputRecord record;
    record.OPERTYPE = operType;
    record.ACCFROM = from;
    record.ACCTO = to;
    record.VALUE = value;
    record.CUR_EXCHANGE = exchange;
    record.CUR_COMISSION = commission;
    // QCOMPARE on doubles allows a small relative difference, which absorbs the rounding of
    // factors such as 1.2; an expected 0.0 has to be met exactly.
    QCOMPARE(EffectOnAccount(record, account, accounts, currencies), effect);
}

QTEST_GUILESS_MAIN(TestEffectOnAccount)
#include "test_effectonaccount.moc"
