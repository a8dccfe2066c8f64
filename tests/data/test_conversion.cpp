/*
 * Checks currency conversion factors, prefixes and the reading of currency rows against a data
 * file filled with SQL. The test functions create a TestDataFile, insert their rows and only then
 * call Load() on a ConversionTable or CurrencyMap, whose answers they compare. The same chain of
 * currencies serves the currency and the account factors, so a change to it shifts the expected
 * numbers of both.
 */
#include <QTest>

#include "data/conversiontable.h"
#include "data/currency.h"
#include "data/currencymap.h"
#include "data/database.h"
#include "testdatafile.h"

// Qt Test pairs a slot ending in _data with the slot of the same name and runs that slot once per
// row, so a data function and its test must agree on column names and types.
class TestConversion : public QObject
{
    Q_OBJECT

  private slots:
    void factors_data();
    void factors();
    void accountFactor_data();
    void accountFactor();
    void basePrefix_data();
    void basePrefix();
    void prefixOfAStoredAndAMissingCurrency();
    void readCurrencyRow();
};

// Without a prefix the statement stores an empty text, not NULL. The prefix goes between the
// quotes unescaped, so it must hold no apostrophe.
static QString currencyRow(int id, double value, int reference, const QString &prefix = QString())
{
    return QStringLiteral("INSERT INTO CURRENCIES (ID, VALUE, REFERENCE, PREFIX) VALUES (%1, %2, "
                          "%3, '%4')")
        .arg(id)
        .arg(value)
        .arg(reference)
        .arg(prefix);
}

// A 1 (base), B 0.9 A, C 150 B, D 1 B, E 2 -> missing 9, F and G refer to each other.
static const QStringList kChain = {
    currencyRow(1, 1, 0), currencyRow(2, 0.9, 1), currencyRow(3, 150, 2), currencyRow(4, 1, 2),
    currencyRow(5, 2, 9), currencyRow(6, 3, 7),   currencyRow(7, 4, 6),
};

void TestConversion::factors_data()
{
    QTest::addColumn<int>("currency");
    QTest::addColumn<double>("chainFactor");
    QTest::addColumn<double>("mapFactor");
    QTest::newRow("base") << 1 << 1.0 << 1.0;
    // 150 for C times 0.9 for B times 1 for A gives 135.
    QTest::newRow("two steps") << 3 << 135.0 << 135.0;
    // D is worth 1 B. The chain factor stops at a value of 1 and stays 1, while the map goes on to
    // B and gives 1 * 0.9.
    QTest::newRow("value 1 with a reference") << 4 << 1.0 << 0.9;
    // The two classes differ here too: the table takes 0 as the base currency, the map finds no
    // currency.
    QTest::newRow("ID 0") << 0 << 1.0 << 0.0;
    QTest::newRow("ID -1") << -1 << 0.0 << 0.0;
    QTest::newRow("missing") << 8 << 0.0 << 0.0;
    // The whole factor becomes 0, not the 2 stored for E, because its reference 9 has no row.
    QTest::newRow("reference to a missing one") << 5 << 0.0 << 0.0;
    QTest::newRow("loop of references") << 6 << 0.0 << 0.0;
}

void TestConversion::factors()
{
    QFETCH(int, currency);
    QFETCH(double, chainFactor);
    QFETCH(double, mapFactor);
    TestDataFile file;
    file.exec(kChain);
    ConversionTable table;
    table.Load();
    CurrencyMap map;
    map.Load();
    // QCOMPARE allows a tiny relative difference between doubles, which the product 150 * 0.9 may
    // need, but an expected 0 is met only by 0.
    QCOMPARE(table.CurrencyChainFactor(currency), chainFactor);
    QCOMPARE(map.CurrencyFactor(currency), mapFactor);
}

void TestConversion::accountFactor_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<double>("factor");
    QTest::newRow("account in C") << 10 << 135.0;
    // The fraction is dropped, giving currency 3. Rounding to 4 would select D and not yield 135.
    QTest::newRow("ID_CUR stored as 3.7") << 11 << 135.0;
    QTest::newRow("base currency") << 12 << 1.0;
    QTest::newRow("deleted currency") << 13 << 0.0;
    // A NULL currency counts as the base currency, like the stored 0 of account 12, whereas an ID
    // without a row gives 0.
    QTest::newRow("NULL ID_CUR") << 14 << 1.0;
    QTest::newRow("huge ID_CUR") << 15 << 0.0;
    QTest::newRow("unknown account") << 16 << 0.0;
}

void TestConversion::accountFactor()
{
    QFETCH(int, account);
    QFETCH(double, factor);
    TestDataFile file;
    file.exec(kChain + QStringList{
                           "INSERT INTO ACCOUNTS (ID, ID_CUR) VALUES (10, 3)",
                           "INSERT INTO ACCOUNTS (ID, ID_CUR) VALUES (11, 3.7)",
                           "INSERT INTO ACCOUNTS (ID, ID_CUR) VALUES (12, 0)",
                           "INSERT INTO ACCOUNTS (ID, ID_CUR) VALUES (13, 99)",
                           "INSERT INTO ACCOUNTS (ID) VALUES (14)",
                           "INSERT INTO ACCOUNTS (ID, ID_CUR) VALUES (15, 1e300)",
                       });
    ConversionTable table;
    table.Load();
    QCOMPARE(table.AccountFactor(account), factor);
}

void TestConversion::basePrefix_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("no currencies") << QStringList() << "";
    QTest::newRow("none worth 1") << QStringList{currencyRow(1, 2, 0, "X")} << "";
    // IDs 8 and 3 both have the value 1 and 3 wins, although it is inserted later. ID 2 is lower
    // still, but its value 0.5 rules it out.
    QTest::newRow("the lower of two")
        << QStringList{currencyRow(8, 1, 0, "USD"), currencyRow(3, 1, 0, "EUR"),
                       currencyRow(2, 0.5, 0, "GBP")}
        << "EUR";
}

void TestConversion::basePrefix()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, prefix);
    TestDataFile file;
    if (!rows.isEmpty())
        file.exec(rows);
    CurrencyMap map;
    map.Load();
    QCOMPARE(map.CurrencyPrefix(0), prefix);
}

void TestConversion::prefixOfAStoredAndAMissingCurrency()
{
    TestDataFile file;
    file.exec({currencyRow(1, 1, 0, "EUR"), currencyRow(2, 3, 1, "CHF")});
    CurrencyMap map;
    map.Load();
    QCOMPARE(map.CurrencyPrefix(2), QStringLiteral("CHF"));
    QCOMPARE(map.CurrencyPrefix(5), QString());
    // ID 0 has no row of its own; it stands for the base currency, here ID 1.
    QCOMPARE(map.CurrencyPrefix(0), QStringLiteral("EUR"));
}

void TestConversion::readCurrencyRow()
{
    TestDataFile file;
    file.exec({"INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE, "
               "OBSERVATIONS) VALUES (3, 2, 'ACME', 'Acme shares', 1, 12.5, 'long term')",
               "INSERT INTO CURRENCIES (ID) VALUES (4)"});
    CppSQLite3Query q =
        SharedDb().execQuery(QStringLiteral("SELECT * FROM CURRENCIES ORDER BY ID"));
    // Reads the row the query stands on without moving it, so the test calls nextRow() itself
    // before the second read.
    const CCurrency full = ReadCurrencyRow(q);
    QCOMPARE(full.ID, 3);
    QCOMPARE(full.CURTYPE, 2);
    QCOMPARE(full.PREFIX, QStringLiteral("ACME"));
    QCOMPARE(full.DESCRIPTION, QStringLiteral("Acme shares"));
    QCOMPARE(full.REFERENCE, 1);
    QCOMPARE(full.VALUE, 12.5);
    QCOMPARE(full.OBSERVATIONS, QStringLiteral("long term"));
    q.nextRow();
    // The insert for ID 4 names no other column; numbers must then read as 0 and texts as empty.
    const CCurrency nulls = ReadCurrencyRow(q);
    QCOMPARE(nulls.ID, 4);
    QCOMPARE(nulls.CURTYPE, 0);
    QVERIFY(nulls.PREFIX.isEmpty() && nulls.DESCRIPTION.isEmpty() && nulls.OBSERVATIONS.isEmpty());
    QCOMPARE(nulls.REFERENCE, 0);
    QCOMPARE(nulls.VALUE, 0.0);
}

QTEST_GUILESS_MAIN(TestConversion)
#include "test_conversion.moc"
