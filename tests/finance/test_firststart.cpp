/*
 * Checks the way from an empty data file to a usable one: the setup state is read, a base currency
 * is created from a locale, a currency is picked for the chart and the starter accounts are
 * inserted. The steps build on each other through the data file, since the chart needs a currency
 * ID and the state is read from the stored rows. Each test, and each data row, starts with a new
 * TestDataFile.
 */
#include <memory>

#include <QTest>

#include "data/cppsqlite3.h"
#include "finance/firststart.h"
#include "testdatafile.h"

// Setting up a new data file: what it lacks, its base currency and the starter chart.
class TestFirstStart : public QObject
{
    Q_OBJECT

  private slots:
    void init() { m_file = std::make_unique<TestDataFile>(); }
    void cleanup() { m_file.reset(); }

    void guideUntilBothTablesHaveRows();
    void baseCurrencyFromTheLocale_data();
    void baseCurrencyFromTheLocale();
    void chartCurrency_data();
    void chartCurrency();
    void starterChart();
    void starterChartSkipsTakenShortcuts();
    void starterChartIsWholeOrNothing();

  private:
    std::unique_ptr<TestDataFile> m_file;
};

void TestFirstStart::guideUntilBothTablesHaveRows()
{
    QVERIFY(ReadSetupState().needsGuide());
    CreateBaseCurrency(QLocale(QLocale::German, QLocale::Germany));
    // The state is a snapshot and has to be read again after each change. With a currency but no
    // account the guide is still needed.
    SetupState state = ReadSetupState();
    QVERIFY(state.hasCurrencies);
    QVERIFY(!state.hasAccounts);
    QVERIFY(state.needsGuide());
    CreateStarterChart(StarterChartCurrency());
    QVERIFY(!ReadSetupState().needsGuide());
    // The base currency is valued in itself: REFERENCE 0 and VALUE 1.
    QCOMPARE(
        storedRows("SELECT ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE FROM CURRENCIES"),
        QString::fromUtf8("1|1|€|Euro|0|1.0"));
}

void TestFirstStart::baseCurrencyFromTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("description");
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << QString::fromUtf8("€")
                             << "Euro";
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << "$"
                                   << "US Dollar";
    // The country decides the currency and the language decides its name, so Swiss French gives
    // CHF with a French description.
    QTest::newRow("Switzerland, in French")
        << QLocale(QLocale::French, QLocale::Switzerland) << "CHF"
        << "franc suisse";
    // The C locale belongs to no country, so the generic currency sign and a fixed description
    // stand in.
    QTest::newRow("the C locale names none")
        << QLocale::c() << QString::fromUtf8("\u00a4") << "Base currency";
}

void TestFirstStart::baseCurrencyFromTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, prefix);
    QFETCH(QString, description);
    // The locale is passed in, so the expected values do not depend on the settings of the machine
    // that runs the test.
    const CCurrency currency = BaseCurrencyFor(locale);
    QCOMPARE(currency.PREFIX, prefix);
    QCOMPARE(currency.DESCRIPTION, description);
    QCOMPARE(currency.CURTYPE, 1);
    QCOMPARE(currency.REFERENCE, 0);
    QCOMPARE(currency.VALUE, 1.0);
}

void TestFirstStart::chartCurrency_data()
{
    QTest::addColumn<QStringList>("currencies"); // "ID,REFERENCE,VALUE"
    QTest::addColumn<int>("chosen");
    // With no currency stored the answer is 0, which is no currency's ID.
    QTest::newRow("none yet") << QStringList{} << 0;
    // Currency 3 has the lowest ID but is valued in currency 4. Of 4 and 5, which have REFERENCE
    // 0, the lower ID is taken.
    QTest::newRow("the lowest valued in the base") << QStringList{"3,4,150", "4,0,1", "5,0,1"} << 4;
    // Neither currency has REFERENCE 0, so the lowest ID of all wins. It is inserted second, which
    // shows that insertion order does not matter.
    QTest::newRow("else the lowest") << QStringList{"7,9,2", "6,9,3"} << 6;
}

void TestFirstStart::chartCurrency()
{
    QFETCH(QStringList, currencies);
    QFETCH(int, chosen);
    QStringList statements;
    for (const QString &currency : currencies) {
        const QStringList f = currency.split(u',');
        statements << QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, "
                                     "REFERENCE, VALUE) VALUES (%1, 1, 'X', 'X', %2, %3)")
                          .arg(f[0], f[1], f[2]);
    }
    m_file->exec(statements);
    QCOMPARE(StarterChartCurrency(), chosen);
}

void TestFirstStart::starterChart()
{
    // No currency 3 is stored here: the given ID is written to ID_CUR as it is, without a lookup.
    CreateStarterChart(3);
    // storedRows() gives one string with rows parted by semicolons and columns by bars. Parents
    // come before their children, whose PARENT needs the new ID. Only the nine accounts without
    // children get a shortcut, key codes 49 to 57 for the digits 1 to 9 with modifier code 2 for
    // Ctrl; the three folders get 0.
    QCOMPARE(
        storedRows("SELECT ID, PARENT, ACCTYPE, DESCRIPTION, SHORTCUT1, SHORTCUT2, ID_CUR "
                   "FROM ACCOUNTS ORDER BY ID")
            .split(u';'),
        QStringList({"1|0|0|Cash|49|2|3", "2|0|2|Bank|0|0|3", "3|2|2|Checking|50|2|3",
                     "4|2|2|Savings|51|2|3", "5|0|1|Income|0|0|3", "6|5|1|Salary|52|2|3",
                     "7|0|4|Expenses|0|0|3", "8|7|4|Food|53|2|3", "9|7|4|Housing|54|2|3",
                     "10|7|4|Transport|55|2|3", "11|7|4|Health|56|2|3", "12|7|4|Leisure|57|2|3"}));
}

void TestFirstStart::starterChartSkipsTakenShortcuts()
{
    // Ctrl + 1 and Ctrl + 3 belong to accounts already there; Ctrl + Shift + 1 is free.
    m_file->exec({"INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, SHORTCUT1, SHORTCUT2, "
                  "ID_CUR) VALUES (1, 0, 0, 'Wallet', 49, 2, 1), (2, 0, 0, 'Purse', 51, 2, 1), "
                  "(3, 0, 0, 'Box', 48, 2, 1)"});
    // The stored accounts take Ctrl + 0, 1 and 3. That leaves seven of the digits 1 to 9 for nine
    // accounts, so the last two, Health and Leisure, move on to Ctrl + Shift, code 3, starting
    // again at 1.
    CreateStarterChart(1);
    // IDs above 3 are the new accounts, and SHORTCUT1 <> 0 leaves out the folders.
    QCOMPARE(storedRows("SELECT DESCRIPTION, SHORTCUT1, SHORTCUT2 FROM ACCOUNTS WHERE ID > 3 AND "
                        "SHORTCUT1 <> 0 ORDER BY ID")
                 .split(u';'),
             QStringList({"Cash|50|2", "Checking|52|2", "Savings|53|2", "Salary|54|2", "Food|55|2",
                          "Housing|56|2", "Transport|57|2", "Health|49|3", "Leisure|50|3"}));
}

void TestFirstStart::starterChartIsWholeOrNothing()
{
    // Health is the eleventh account of the chart, so ten inserts have gone through when the
    // trigger aborts.
    m_file->exec({"CREATE TRIGGER refuse BEFORE INSERT ON ACCOUNTS WHEN NEW.DESCRIPTION = "
                  "'Health' BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    // The exception has to reach the caller, and the count of 0 after it shows that the ten
    // earlier accounts were rolled back.
    QVERIFY_THROWS_EXCEPTION(CppSQLite3Exception, CreateStarterChart(1));
    QCOMPARE(storedRows("SELECT COUNT(*) FROM ACCOUNTS"), QStringLiteral("0"));
    // The connection is usable again.
    CreateBaseCurrency(QLocale::c());
    QCOMPARE(storedRows("SELECT COUNT(*) FROM CURRENCIES"), QStringLiteral("1"));
}

QTEST_MAIN(TestFirstStart)
#include "test_firststart.moc"
