/*
 * Checks the fixed texts and colours that stand for stored codes, mostly at the edges of each
 * range, where a wrong bound would show. Each test takes its rows from the slot of the same name
 * ending in _data. The code texts go through lookupNamed(), which turns the set's name in a row
 * into the function to call, so one test covers ten functions. Only currencyDescription() needs a
 * data file; the others call functions that get nothing but a number or a text.
 */
#include <QTest>

#include "data/codedvalues.h"
#include "data/database.h"
#include "data/stringtable.h"
#include "data/stylecolour.h"
#include "testdatafile.h"

class TestCodedValues : public QObject
{
    Q_OBJECT

  private slots:
    void codeTexts_data();
    void codeTexts();
    void operationTypeFromText_data();
    void operationTypeFromText();
    void currencyDescription_data();
    void currencyDescription();
    void loadText_data();
    void loadText();
    void styleColour_data();
    void styleColour();
};

using CodeLookup = QString (*)(int);

// Finds the function for a set's name by comparing texts, so the names in codeTexts_data() must
// match this table exactly. An unknown name gives nullptr.
static CodeLookup lookupNamed(const QString &name)
{
    static const std::pair<const char *, CodeLookup> lookups[] = {
        {"currency type", CurrencyTypeText},
        {"account type", AccountTypeText},
        {"operation type", OperationTypeText},
        {"single operation", SingleOperationKindText},
        {"priority", PriorityText},
        {"difficulty", DifficultyText},
        {"task selection", TaskSelectionText},
        {"task type", TaskTypeText},
        {"sign filter", StatsSignFilterText},
        {"order", StatsOrderText},
    };
    for (const auto &[lookupName, lookup] : lookups) {
        if (name == QLatin1String(lookupName))
            return lookup;
    }
    return nullptr;
}

void TestCodedValues::codeTexts_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Most sets start at 0, but currency types start at 1, so 0 must give an empty text here and
    // not the first type. The rows after this one test the last valid code and the one behind it,
    // such as 3 and 4.
    QTest::newRow("currency types start at 1") << "currency type" << 0 << "";
    QTest::newRow("currency type 1") << "currency type" << 1 << "Currency";
    QTest::newRow("currency type 3") << "currency type" << 3 << "Other investment";
    QTest::newRow("currency type 4") << "currency type" << 4 << "";
    QTest::newRow("account type 0") << "account type" << 0 << "Cash";
    QTest::newRow("account type 5") << "account type" << 5 << "Calculated";
    QTest::newRow("account type 6") << "account type" << 6 << "";
    QTest::newRow("account type -1") << "account type" << -1 << "";
    // An extreme value for code that works out an index: INT_MIN - 1 would overflow, so the range
    // must be checked before any such step.
    QTest::newRow("account type INT_MIN") << "account type" << INT_MIN << "";
    QTest::newRow("operation type 4") << "operation type" << 4 << "Single account operation";
    QTest::newRow("operation type 5") << "operation type" << 5 << "";
    QTest::newRow("single operation 3") << "single operation" << 3 << "Earnings";
    QTest::newRow("single operation 4") << "single operation" << 4 << "";
    QTest::newRow("priority Medium") << "priority" << 2 << "Medium";
    // The two sets differ in case for code 2, "Medium" and "medium", so they cannot share one list
    // of texts.
    QTest::newRow("difficulty medium in lower case") << "difficulty" << 2 << "medium";
    QTest::newRow("difficulty 4") << "difficulty" << 4 << "Very Difficult";
    QTest::newRow("difficulty 5") << "difficulty" << 5 << "";
    QTest::newRow("task selection 1") << "task selection" << 1 << "Not comp.";
    QTest::newRow("task selection 2") << "task selection" << 2 << "";
    QTest::newRow("task type 2") << "task type" << 2 << "Task";
    QTest::newRow("task type 3") << "task type" << 3 << "";
    QTest::newRow("sign filter 0") << "sign filter" << 0 << "All";
    QTest::newRow("sign filter 2") << "sign filter" << 2 << "Positives";
    QTest::newRow("sign filter 3") << "sign filter" << 3 << "";
    QTest::newRow("order 1") << "order" << 1 << "Per-Acc";
    QTest::newRow("order 2") << "order" << 2 << "";
}

void TestCodedValues::codeTexts()
{
    QFETCH(QString, set);
    QFETCH(int, code);
    QFETCH(QString, text);
    const CodeLookup lookup = lookupNamed(set);
    // Stops at a misspelt set name; without it the next line would call a null pointer.
    QVERIFY(lookup);
    QCOMPARE(lookup(code), text);
}

void TestCodedValues::operationTypeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // 0 is a real operation type, so a text that is not found must give -1 and not 0.
    QTest::newRow("Transaction") << "Transaction" << 0;
    QTest::newRow("lower case") << "transaction" << -1;
    QTest::newRow("Investment") << "Investment" << 3;
    QTest::newRow("Single account operation") << "Single account operation" << 4;
    // The match is exact: neither case nor a blank at the end is forgiven.
    QTest::newRow("trailing blank") << "Investment " << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestCodedValues::operationTypeFromText()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(OperationTypeFromText(text), code);
}

void TestCodedValues::currencyDescription_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("description");
    // The test stores a row 0 named 'Zero', and identifier 0 must still give the fixed text, so it
    // has to be handled without regard to the table.
    QTest::newRow("0 is the base even with a row 0") << 0 << "Base currency";
    QTest::newRow("stored") << 5 << "Euro";
    // A row without a description and a missing row both give an empty text; the caller cannot
    // tell them apart.
    QTest::newRow("NULL description") << 6 << "";
    QTest::newRow("missing") << 7 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestCodedValues::currencyDescription()
{
    QFETCH(int, id);
    QFETCH(QString, description);
    // CurrencyDescription() is given no connection, so this file must be set up before the call
    // and stay in scope until it returns.
    TestDataFile file;
    file.exec({"INSERT INTO CURRENCIES (ID, DESCRIPTION) VALUES (0, 'Zero')",
               "INSERT INTO CURRENCIES (ID, DESCRIPTION) VALUES (5, 'Euro')",
               "INSERT INTO CURRENCIES (ID) VALUES (6)"});
    QCOMPARE(CurrencyDescription(id), description);
}

void TestCodedValues::loadText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << 128 << "Ledgora Utility";
    QTest::newRow("filter All") << 386 << "All";
    // One entry can hold two texts, the long description and the short name, with a line break
    // between them; LoadText returns both unsplit.
    QTest::newRow("description and short name") << 3001 << "Open existing file\nOpen file";
    // Numbers without a text give an empty one, whether they fall among the used numbers (123),
    // before them (0) or behind them (99999).
    QTest::newRow("none") << 123 << "";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("past the last") << 99999 << "";
}

void TestCodedValues::loadText()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(LoadText(number), text);
}

void TestCodedValues::styleColour_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("blue") << 215 << 227 << 239 << 255;
    QTest::newRow("black") << 216 << 220 << 222 << 224;
    QTest::newRow("silver") << 217 << 240 << 241 << 242;
    QTest::newRow("aqua") << 218 << 195 << 202 << 217;
    // An unknown look gives the same three values as look 215, so the caller gets a usable colour
    // for any number.
    QTest::newRow("unknown look takes the default") << 42 << 227 << 239 << 255;
}

void TestCodedValues::styleColour()
{
    QFETCH(int, look);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    // The extra parentheses are needed: the preprocessor does not treat braces as a group and
    // would take the commas inside them as separators of macro arguments.
    QCOMPARE(StyleColour(look), (RgbColour{red, green, blue}));
}

// Starts without a graphical application, so the tests run on a machine that has no display.
QTEST_GUILESS_MAIN(TestCodedValues)
#include "test_codedvalues.moc"
