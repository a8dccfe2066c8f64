/*
 * Table-driven checks of the functions that decide what the daily input editor shows and accepts,
 * run without opening a window. A function ending in _data fills a table of inputs and expected
 * results, and Qt Test then calls its partner once per row. The panel and fault checks work on
 * plain values. The exchange texts also need currencies and accounts, so that test writes them to
 * a data file and loads the lookup tables from it before asking for the texts.
 */
#include <memory>

#include <QTest>

#include "data/conversiontable.h"
#include "data/currencymap.h"
#include "data/formatamount.h"
#include "finance/dailyinputeditorrules.h"
#include "finance/exchangetexts.h"
#include "testdatafile.h"

// QTest::addColumn and QFETCH find a column's type through its metatype, so both types must be
// declared before the first table uses them.
Q_DECLARE_METATYPE(DailyInputPanel)
Q_DECLARE_METATYPE(ExchangeSide)

// The decisions of the daily input editor: which panel a type shows, the order of its checks,
// and the exchange panel's texts.
class TestDailyInputEditor : public QObject
{
    Q_OBJECT

  private slots:
    void panelOfEachType_data();
    void panelOfEachType();
    void firstFault_data();
    void firstFault();
    void exchangeTexts_data();
    void exchangeTexts();
    void counterValueIsWhatTheFromAccountGives();
};

void TestDailyInputEditor::panelOfEachType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<DailyInputPanel>("panel");
    QTest::addColumn<int>("height");
    // Types 1 to 3 share the exchange panel and its 440 height; the other rows, a missing
    // selection included, expect 365.
    QTest::newRow("Transaction") << 0 << DailyInputPanel::Transfer << 365;
    QTest::newRow("Currency exchange") << 1 << DailyInputPanel::Exchange << 440;
    QTest::newRow("Stock operation") << 2 << DailyInputPanel::Exchange << 440;
    QTest::newRow("Investment") << 3 << DailyInputPanel::Exchange << 440;
    QTest::newRow("Single account operation") << 4 << DailyInputPanel::SingleAccount << 365;
    QTest::newRow("no type selected") << -1 << DailyInputPanel::None << 365;
}

void TestDailyInputEditor::panelOfEachType()
{
    QFETCH(int, type);
    QFETCH(DailyInputPanel, panel);
    QFETCH(int, height);
    QCOMPARE(PanelOfType(type), panel);
    // The height is asked of the computed panel, not the expected one, so a row checks the two
    // functions chained as type to panel to height.
    QCOMPARE(EditorHeightFor(PanelOfType(type)), height);
}

void TestDailyInputEditor::firstFault_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("dateValid");
    QTest::addColumn<QString>("message"); // empty: saved
    // Kept as int so that DailyInputField needs no metatype. The 0 in rows without a message is a
    // filler that firstFault never compares.
    QTest::addColumn<int>("field");       // DailyInputField

    const int from = int(DailyInputField::From);
    const int to = int(DailyInputField::To);
    const int value = int(DailyInputField::Value);
    const int date = int(DailyInputField::Date);
    // The four rows starting here fill one more field each time while the date stays invalid, so a
    // check that runs out of turn gives the wrong message.
    QTest::newRow("transfer: nothing filled, the From account first")
        << 0 << ""
        << "" << 0.0 << false << "The account from is missing" << from;
    QTest::newRow("transfer: then the To account")
        << 0 << "Cash"
        << "" << 0.0 << false << "The account to is missing" << to;
    QTest::newRow("transfer: then the value")
        << 0 << "Cash"
        << "Food" << 0.0 << false << "The value is missing" << value;
    QTest::newRow("transfer: the date only after the panel passes")
        << 0 << "Cash"
        << "Food" << 12.5 << false << "The date is missing" << date;
    // Only a value of exactly 0 counts as missing in these rows: 0.0 is reported, while -25.0
    // passes.
    QTest::newRow("transfer: a negative value is saved") << 0 << "Cash"
                                                         << "Food" << -25.0 << true << "" << 0;
    // The wording differs from the transfer's, but the fault still points at the From field.
    QTest::newRow("single account: the account")
        << 4 << ""
        << "" << 0.0 << false << "The account is missing" << from;
    // The To text is empty here and in the next row, yet it is not reported: this type needs one
    // account only.
    QTest::newRow("single account: then the value")
        << 4 << "Cash"
        << "" << 0.0 << true << "The value is missing" << value;
    QTest::newRow("single account: saved") << 4 << "Cash"
                                           << "" << 3.0 << true << "" << 0;
    // Empty accounts and a zero value pass once the date is valid, which leaves the date as the
    // one check for this panel.
    QTest::newRow("exchange: no checks of its own") << 2 << ""
                                                    << "" << 0.0 << true << "" << 0;
    QTest::newRow("exchange: the date") << 1 << ""
                                        << "" << 0.0 << false << "The date is missing" << date;
    QTest::newRow("no type: the date") << -1 << ""
                                       << "" << 0.0 << false << "The date is missing" << date;
}

void TestDailyInputEditor::firstFault()
{
    QFETCH(int, type);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(bool, dateValid);
    QFETCH(QString, message);
    QFETCH(int, field);
    // The braces fill the input by position, so the order must stay type, from, to, value, date
    // validity.
    const auto fault = FirstDailyInputFault({type, from, to, value, dateValid});
    QCOMPARE(fault ? fault->message : QString(), message);
    // Without a fault there is nothing to dereference; the message comparison above has already
    // shown that none was expected.
    if (fault)
        QCOMPARE(int(fault->field), field);
}

// The rate is the To factor divided by the From factor: 2 / 1.2 gives 1.66667. The value prefix
// comes from the To currency and the from prefix from the From currency, each followed by a space.
void TestDailyInputEditor::exchangeTexts_data()
{
    QTest::addColumn<ExchangeSide>("from");
    QTest::addColumn<ExchangeSide>("to");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("rate"); // empty: the rate edit keeps its text
    QTest::addColumn<QString>("valuePrefix");
    QTest::addColumn<QString>("fromPrefix");

    // Accounts: 1 in pounds (1.2), 2 in dollars (2), 3 with ID_CUR 0, 4 in a missing currency,
    // 5 in a currency worth 0.
    QTest::newRow("factors 1.2 and 2")
        << ExchangeSide(1) << ExchangeSide(2) << " Desde POUND hacia DOLLAR"
        << "1.66667"
        << "USD "
        << "GBP ";
    // The prefix is that of currency 1, but the direction says BASE CURRENCY instead of that row's
    // description. The rate is 2 / 1.
    QTest::newRow("ID_CUR 0 is the base currency")
        << ExchangeSide(3) << ExchangeSide(2) << " Desde BASE CURRENCY hacia DOLLAR"
        << "2.00000"
        << "USD "
        << "EUR ";
    // Account 4 refers to currency 9, which is not inserted: its name is empty and its prefix
    // shrinks to the single space.
    QTest::newRow("From in a missing currency suggests nothing")
        << ExchangeSide(4) << ExchangeSide(2) << " Desde  hacia DOLLAR"
        << ""
        << "USD "
        << " ";
    // The From factor is the divisor, so a factor of 0 must give no rate at all.
    QTest::newRow("From worth 0 suggests nothing")
        << ExchangeSide(5) << ExchangeSide(1) << " Desde NOTHING hacia POUND"
        << ""
        << "GBP "
        << "NIL ";
    // 0 / 1.2 is a real result, so a rate of 0 is suggested; this differs from the empty text of
    // the rows without a suggestion.
    QTest::newRow("To worth 0 suggests 0")
        << ExchangeSide(1) << ExchangeSide(5) << " Desde POUND hacia NOTHING"
        << "0.00000"
        << "NIL "
        << "GBP ";
    QTest::newRow("no From account") << ExchangeSide() << ExchangeSide(2) << " Desde  hacia DOLLAR"
                                     << ""
                                     << "USD "
                                     << " ";
    QTest::newRow("no To account") << ExchangeSide(1) << ExchangeSide() << " Desde POUND hacia "
                                   << ""
                                   << " "
                                   << "GBP ";
}

void TestDailyInputEditor::exchangeTexts()
{
    QFETCH(ExchangeSide, from);
    QFETCH(ExchangeSide, to);
    QFETCH(QString, direction);
    QFETCH(QString, rate);
    QFETCH(QString, valuePrefix);
    QFETCH(QString, fromPrefix);
    TestDataFile file;
    file.exec({
        "INSERT INTO CURRENCIES (ID, PREFIX, DESCRIPTION, REFERENCE, VALUE) VALUES "
        "(1, 'EUR', 'Euro', 0, 1), (2, 'GBP', 'Pound', 1, 1.2), (3, 'USD', 'Dollar', 1, 2), "
        "(4, 'NIL', 'Nothing', 0, 0)",
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES "
        "(1, 0, 2, 'Pounds', 2), (2, 0, 2, 'Dollars', 3), (3, 0, 2, 'Plain', 0), "
        "(4, 0, 2, 'Lost', 9), (5, 0, 2, 'Worthless', 4)",
    });
    // Both loads must come after the inserts, because the tables take their content from the data
    // file.
    ConversionTable conversion;
    conversion.Load();
    CurrencyMap currencies;
    currencies.Load();
    const ExchangeTexts texts = ExchangeTextsFor(from, to, conversion, currencies);
    QCOMPARE(texts.direction, direction);
    // An absent rate becomes an empty string, which is how the table writes "no suggestion".
    QCOMPARE(texts.suggestedRate ? FormatAmount(*texts.suggestedRate, 5, u'.', u',') : QString(),
             rate);
    QCOMPARE(texts.valuePrefix, valuePrefix);
    QCOMPARE(texts.fromPrefix, fromPrefix);
}

void TestDailyInputEditor::counterValueIsWhatTheFromAccountGives()
{
    // 1.66667 * 50 is 83.3335, shown with two decimals as 83.33 after the prefix.
    QCOMPARE(CounterValueText(QStringLiteral("GBP "), 1.66667, 50, u'.', u','),
             QStringLiteral("GBP 83.33"));
    // A prefix of one space, as a missing currency gives, stays in front of the number. Here the
    // comma is the decimal sign and the point groups the thousands.
    QCOMPARE(CounterValueText(QStringLiteral(" "), 1500, 2, u',', u'.'),
             QStringLiteral(" 3.000,00"));
}

// Runs with a QCoreApplication only, so the tested code must not need widgets. The moc include
// below is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDailyInputEditor)
#include "test_dailyinputeditor.moc"
