/*
 * Checks what the user is told before an account or a currency is deleted: a refusal, a warning
 * that counts the uses, or an empty message. The check functions take nothing but an ID and find
 * the rest in the data file that init() has just filled from kFixture, so the expected counts are
 * counts over those rows. QTest runs init() and cleanup() around each data row, which keeps rows
 * inserted by one test out of the next.
 */
#include <memory>

#include <QTest>

#include "data/appvalues.h"
#include "finance/deletechecks.h"
#include "testdatafile.h"

namespace {

// Assets > Cash, a wallet that loops onto itself, and Groceries; the euro, the dollar valued in
// euro and a currency that references itself; operations that name the accounts on either side
// or, as single account operations, hold a kind code in ACCTO; a NULL type reads as a transaction.
const QStringList kFixture{
    QStringLiteral("INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (1, 'Euro', 0, 1)"),
    QStringLiteral("INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (2, 'Dollar', 1, 0.9)"),
    QStringLiteral("INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (3, 'Odd', 3, 1)"),
    QStringLiteral("INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (4, 'Unused', 0, 1)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION, ID_CUR) "
                   "VALUES (1, 0, 'Assets', 1)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION, ID_CUR) "
                   "VALUES (2, 1, 'Cash', 1)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION, ID_CUR) "
                   "VALUES (3, 3, 'Wallet', 2)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION, ID_CUR) "
                   "VALUES (4, 0, 'Groceries', 1)"),
    QStringLiteral("INSERT INTO DAILYINPUT (ID, ACCFROM, ACCTO, OPERTYPE) VALUES (1, 2, 4, 0)"),
    QStringLiteral("INSERT INTO DAILYINPUT (ID, ACCFROM, ACCTO, OPERTYPE) VALUES (2, 3, 2, NULL)"),
    QStringLiteral("INSERT INTO DAILYINPUT (ID, ACCFROM, ACCTO, OPERTYPE) VALUES (3, 3, 2, 4)"),
};

} // namespace

class TestDeleteChecks : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        m_file = std::make_unique<TestDataFile>();
        m_file->exec(kFixture);
        // App() outlives a single test and countsUseTheThousandsSeparator() leaves another
        // separator in it, so it is set again before each run.
        App().thousandsSeparator = u',';
    }
    void cleanup() { m_file.reset(); }

    void account_data();
    void account();
    void currency_data();
    void currency();
    void countsUseTheThousandsSeparator();

  private:
    std::unique_ptr<TestDataFile> m_file;
};

void TestDeleteChecks::account_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");
    // Account 2 has PARENT 1. No operation names account 1, so the refusal comes from the child
    // alone.
    QTest::newRow("sub-accounts refuse")
        << 1 << true << "The account has sub-accounts: move or delete them first";
    // Operation 1 holds account 2 in ACCFROM and operation 2 holds it in ACCTO. Operation 3 has a
    // 2 in ACCTO as well, but with type 4 that is a kind code; counting it would give 3.
    QTest::newRow("used on both sides, its path named")
        << 2 << false
        << "Assets\\Cash is used by 2 operations; they will show no account and count as 0. "
           "Delete it anyway?";
    // Account 3 is stored with PARENT 3 and would be refused if it counted as its own child.
    // Operations 2 and 3 both hold it in ACCFROM, which names an account for type 4 too.
    QTest::newRow("its own parent is no sub-account; a kind code is no account")
        << 3 << false
        << "Wallet is used by 2 operations; they will show no account and count as 0. "
           "Delete it anyway?";
    QTest::newRow("one operation") << 4 << false
                                   << "Groceries is used by 1 operation; it will show no account "
                                      "and count as 0. Delete it anyway?";
    // No account 9 is stored and no operation names it. An empty message with refused false means
    // there is nothing special to warn about.
    QTest::newRow("unused: the usual question") << 9 << false << "";
}

void TestDeleteChecks::account()
{
    QFETCH(int, id);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    const DeleteCheck check = AccountDeleteCheck(id);
    QCOMPARE(check.refused, refused);
    QCOMPARE(check.message, message);
}

void TestDeleteChecks::currency_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("message");
    // Accounts 1, 2 and 4 have ID_CUR 1, and currency 2 has REFERENCE 1: three accounts and one
    // currency.
    QTest::newRow("accounts and a currency")
        << 1
        << "Euro is the currency of 3 accounts and the reference of 1 currency; their amounts "
           "will count as 0. Delete it anyway?";
    // Only account 3 is kept in dollars. No currency refers to the dollar, so the part about
    // references is dropped instead of showing a zero.
    QTest::newRow("one account")
        << 2
        << "Dollar is the currency of 1 account; their amounts will count as 0. Delete it "
           "anyway?";
    QTest::newRow("its own reference counts for nothing") << 3 << "";
    QTest::newRow("unused") << 4 << "";
}

void TestDeleteChecks::currency()
{
    QFETCH(int, id);
    QFETCH(QString, message);
    const DeleteCheck check = CurrencyDeleteCheck(id);
    QVERIFY(!check.refused);
    QCOMPARE(check.message, message);
}

void TestDeleteChecks::countsUseTheThousandsSeparator()
{
    QStringList operations;
    // IDs 10 to 1213 make 1204 operations on account 4; with operation 1 of the fixture that is
    // 1205, enough to need a separator.
    for (int id = 10; id < 1214; ++id)
        operations << QStringLiteral("INSERT INTO DAILYINPUT (ID, ACCFROM, ACCTO, OPERTYPE) "
                                     "VALUES (%1, 4, 9, 0)")
                          .arg(id);
    m_file->exec(operations);
    App().thousandsSeparator = u'.';
    QVERIFY(AccountDeleteCheck(4).message.startsWith(
        QStringLiteral("Groceries is used by 1.205 operations;")));
}

QTEST_GUILESS_MAIN(TestDeleteChecks)
#include "test_deletechecks.moc"
