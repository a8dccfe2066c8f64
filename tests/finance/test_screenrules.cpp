/*
 * Checks the rules behind the account and currency editors, the cells and filter of their grids,
 * and the path lists used for searching. init() gives each test, and each row of a data-driven
 * test, its own data file filled from kFixture, so expected texts and IDs can be read straight off
 * those INSERT statements. The _data functions supply the inputs and expected results, and the
 * function of the same name runs once per row. Grid and search results are flattened to one string
 * by joined(), so a single comparison covers cells, order and row count.
 */
#include <memory>

#include <QTest>

#include "data/appvalues.h"
#include "finance/accountgridcells.h"
#include "finance/accountvalidation.h"
#include "finance/currencyfilter.h"
#include "finance/currencygridcells.h"
#include "finance/currencyvalidation.h"
#include "finance/pathsearchrows.h"
#include "testdatafile.h"

// addColumn and QFETCH store values by their meta type, so the two enums are declared here to
// serve as test columns. The macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(AccountField)
Q_DECLARE_METATYPE(CurrencyField)

namespace {

// Assets > Banks > Checking with a Calculated total, an orphan under a missing 99, Checking and
// the total sharing Ctrl+A; the euro (base), the dollar valued in euro and shares valued in a
// missing currency; a contact group and a note group below it.
const QStringList kFixture{
    QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (1, 1, 'EUR', 'Euro', 0, 1)"),
    QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (2, 1, 'USD', 'Dollar', 1, 1234.5)"),
    QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (3, 2, 'ACME', 'Acme shares', 9, 0)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) "
                   "VALUES (1, 0, 2, 'Assets', 1)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) "
                   "VALUES (2, 1, 2, 'Banks', 0)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR, SHORTCUT1, "
                   "SHORTCUT2) VALUES (3, 2, 2, 'Checking', 2, 65, 2)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR, OBSERVATIONS, "
                   "SHORTCUT1, SHORTCUT2) VALUES (4, 0, 5, 'Total', -1, '[1]+[3]', 65, 2)"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) "
                   "VALUES (5, 99, 0, 'Orphan', 7)"),
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (1, 0, 'Family', 1)"),
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (2, 0, 'Recipes', 2)"),
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (3, 1, 'Cousins', 1)"),
};

// Input for editing account 3 that passes the checks; the rows of accountFault_data start from it
// and spoil one or more fields. The parent braces hold the edited account's ID, whether it goes to
// the root, the picker's text and the chosen parent's ID, so {3, false, "Banks", 2} puts Checking
// below Banks.
AccountEditorInput completeAccount()
{
    AccountEditorInput input;
    input.parent = {3, false, QStringLiteral("Banks"), 2};
    input.typeText = QStringLiteral("Bank account");
    input.type = 2;
    input.description = QStringLiteral("Checking");
    input.currencyText = QStringLiteral("Dollar");
    return input;
}

// Cells are separated by | and rows by ;, so an empty cell still leaves its separator: a row whose
// last cell is empty ends in |. An empty list gives an empty string.
QString joined(const QList<QStringList> &rows)
{
    QStringList parts;
    for (const QStringList &row : rows)
        parts << row.join(u'|');
    return parts.join(u';');
}

} // namespace

class TestScreenRules : public QObject
{
    Q_OBJECT

  private slots:
    // QtTest calls this before each test function and each data row, but after the _data function,
    // which therefore cannot read the database.
    void init()
    {
        m_file = std::make_unique<TestDataFile>();
        m_file->exec(kFixture);
        // The separators live in the application-wide settings and outlast a test. Setting them
        // here undoes the swap made by currencyValueUsesTheUserSeparators, whatever order the
        // tests run in.
        App().decimalSeparator = u'.';
        App().thousandsSeparator = u',';
    }
    // Closes the old data file before init() builds the next one. Assigning a new make_unique
    // result alone would construct the new file while the old one still existed.
    void cleanup() { m_file.reset(); }

    void accountFault_data();
    void accountFault();
    void currencyFault_data();
    void currencyFault();
    void proposedCurrency_data();
    void proposedCurrency();
    void accountCells();
    void currencyCells();
    void currencyValueUsesTheUserSeparators();
    void currencyFilter_data();
    void currencyFilter();
    void accountSearchRows();
    void categorySearchRowsOfOneKind();

  private:
    std::unique_ptr<TestDataFile> m_file;
};

void TestScreenRules::accountFault_data()
{
    // An empty message means that no fault is expected. The field column must still be filled in
    // such rows, but accountFault() does not look at it then.
    QTest::addColumn<AccountEditorInput>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<AccountField>("field");

    AccountEditorInput input = completeAccount();
    QTest::newRow("complete") << input << "" << AccountField::Parent;

    // With nothing filled in, several checks would fail; the parent must be the one reported.
    input = {};
    QTest::newRow("empty picker before every other check")
        << input << "The parent is missing" << AccountField::Parent;

    input = completeAccount();
    input.parent = {3, false, QStringLiteral("Checking"), 3};
    QTest::newRow("itself as parent")
        << input << "The parent cannot be the same item" << AccountField::Parent;

    // Account 1 is put below account 3, whose parents run 3, 2, 1 and so lead back to the edited
    // account. The empty description shows that this check comes first.
    input = completeAccount();
    input.parent = {1, false, QStringLiteral("Checking"), 3};
    input.description = QString();
    QTest::newRow("below itself, before the description")
        << input << "The parent cannot be below the item itself" << AccountField::Parent;

    // The same IDs as in the row before, but with the root flag set: neither the empty picker text
    // nor the ID 3 counts then.
    input = completeAccount();
    input.parent = {1, true, QString(), 3};
    QTest::newRow("root skips the parent checks") << input << "" << AccountField::Parent;

    input = completeAccount();
    input.typeText = QString();
    input.description = QString();
    QTest::newRow("type before description")
        << input << "The type is missing" << AccountField::Type;

    input = completeAccount();
    input.description = QString();
    input.currencyText = QString();
    QTest::newRow("description before currency")
        << input << "The description is missing" << AccountField::Description;

    input = completeAccount();
    input.currencyText = QString();
    QTest::newRow("no currency") << input << "The currency is missing" << AccountField::Currency;

    // A Calculated account is asked for a formula, kept in the observations, where others are
    // asked for a currency. The currency stays empty in both rows, so the second passes because of
    // the formula alone.
    input = completeAccount();
    input.type = kCalculatedAccount;
    input.currencyText = QString();
    QTest::newRow("calculated without a formula")
        << input << "The formula is missing" << AccountField::Observations;

    input.observations = QStringLiteral("[1]+[3]");
    QTest::newRow("calculated needs no currency") << input << "" << AccountField::Parent;

    // The values are the account that wants the shortcut, the key and the modifiers. Accounts 3
    // and 4 both store 65 with 2, and the message names the first of them by its full path. ID 0
    // stands for an account not stored yet.
    const ShortcutChoice ctrlA{0, 65, 2};
    input = completeAccount();
    input.parent.editedId = 0;
    input.shortcut = ctrlA;
    input.currencyText = QString();
    QTest::newRow("a taken shortcut, before the currency")
        << input << "The shortcut is already used by Assets\\Banks\\Checking"
        << AccountField::Shortcut;
    // The shortcut is still taken and the currency still empty, which places the shortcut check
    // between the description and the currency.
    input.description = QString();
    QTest::newRow("description before the shortcut")
        << input << "The description is missing" << AccountField::Description;
    input = completeAccount();
    input.parent = {1, true, QString(), 0};
    input.shortcut = {1, 65, 2};
    QTest::newRow("another account's shortcut")
        << input << "The shortcut is already used by Assets\\Banks\\Checking"
        << AccountField::Shortcut;
    // Key and modifiers are compared together: 65 with 3 is free although 65 with 2 is taken.
    input.shortcut = {1, 65, 3};
    QTest::newRow("other modifiers are another key") << input << "" << AccountField::Parent;
    // Account 3 keeps the shortcut it already has, even though account 4 stores the same one.
    // Otherwise an account with a shared shortcut could not be saved without changing it.
    input = completeAccount();
    input.shortcut = {3, 65, 2};
    QTest::newRow("a shared stored shortcut may stay") << input << "" << AccountField::Parent;
    input.shortcut = {3, 0, 0};
    QTest::newRow("no shortcut") << input << "" << AccountField::Parent;
    // The backslash separates the levels of a path, as in Assets\Banks\Checking, so a description
    // may not hold one. With the currency empty as well, the currency is reported; once that is
    // filled in, the backslash is.
    input = completeAccount();
    input.description = QStringLiteral("Assets\\Cash");
    input.currencyText = QString();
    QTest::newRow("backslash after the other checks")
        << input << "The currency is missing" << AccountField::Currency;
    input.currencyText = QStringLiteral("Euro");
    QTest::newRow("backslash in the description")
        << input << "The description cannot contain \\" << AccountField::Description;
}

void TestScreenRules::accountFault()
{
    QFETCH(AccountEditorInput, input);
    QFETCH(QString, message);
    QFETCH(AccountField, field);
    const auto fault = FirstAccountFault(input);
    // A null QString compares equal to the empty message of the rows without a fault. If the
    // messages differ, QCOMPARE leaves the function, so the field is compared only after the
    // message has matched.
    QCOMPARE(fault ? fault->message : QString(), message);
    if (fault)
        QCOMPARE(fault->field, field);
}

void TestScreenRules::currencyFault_data()
{
    QTest::addColumn<CurrencyEditorInput>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<CurrencyField>("field");
    // The values are the edited currency's ID, prefix, description, value text and reference ID:
    // the dollar, valued in the euro.
    const CurrencyEditorInput complete{2, QStringLiteral("USD"), QStringLiteral("Dollar"),
                                       QStringLiteral("0,90000"), 1};
    QTest::newRow("complete") << complete << "" << CurrencyField::Prefix;
    QTest::newRow("nothing filled")
        << CurrencyEditorInput{} << "The prefix is missing" << CurrencyField::Prefix;
    CurrencyEditorInput input = complete;
    input.description = QString();
    input.valueText = QString();
    QTest::newRow("description before value")
        << input << "The description is missing" << CurrencyField::Description;
    // Two faults at once: no value, and a currency that refers to itself. The value is reported
    // first.
    input = complete;
    input.valueText = QString();
    input.referenceId = 2;
    QTest::newRow("value before reference")
        << input << "The value is missing" << CurrencyField::Value;
    input = complete;
    input.referenceId = 2;
    QTest::newRow("itself as reference")
        << input << "The reference cannot be the same currency" << CurrencyField::Reference;
    // Currency 3 refers to 9, which does not exist. The walk along the references stops there
    // without meeting currency 2, so the choice is allowed.
    input.referenceId = 3;
    QTest::newRow("a chain that ends at a missing currency")
        << input << "" << CurrencyField::Prefix;
    // The euro would be valued in the dollar, which is itself valued in the euro: 1, 2, 1. The
    // loop runs through another currency, so comparing the two IDs alone would not find it.
    input = CurrencyEditorInput{1, QStringLiteral("EUR"), QStringLiteral("Euro"),
                                QStringLiteral("1,00000"), 2};
    QTest::newRow("a reference valued in the currency")
        << input << "The reference cannot lead back to the currency itself"
        << CurrencyField::Reference;
    input.valueText = QString();
    QTest::newRow("value before the loop")
        << input << "The value is missing" << CurrencyField::Value;
    // The edited ID and the reference are both 0, yet this is no self-reference: 0 means a new
    // currency on one side and the base currency on the other.
    input = complete;
    input.editedId = 0;
    input.referenceId = 0;
    QTest::newRow("new currency on the base") << input << "" << CurrencyField::Prefix;
}

void TestScreenRules::currencyFault()
{
    QFETCH(CurrencyEditorInput, input);
    QFETCH(QString, message);
    QFETCH(CurrencyField, field);
    const auto fault = FirstCurrencyFault(input);
    QCOMPARE(fault ? fault->message : QString(), message);
    if (fault)
        QCOMPARE(fault->field, field);
}

void TestScreenRules::proposedCurrency_data()
{
    QTest::addColumn<int>("parent");
    QTest::addColumn<int>("type");
    // The shown currency is compared with the one last proposed: when they are equal the choice
    // was not the user's and may be replaced, and when they differ it stays.
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("proposed");
    QTest::addColumn<int>("next"); // -2: the shown currency stays
    const int none = -1;
    const int stays = -2;
    // Account 3 is in currency 2, which fills the empty choice. The next row moves to parent 1, in
    // currency 1, and the proposal changes from 2 to 1.
    QTest::newRow("an empty choice takes the parent's") << 3 << 2 << none << none << 2;
    QTest::newRow("a proposal follows the parent") << 1 << 2 << 2 << 2 << 1;
    QTest::newRow("the user's choice stays") << 1 << 2 << 2 << none << stays;
    QTest::newRow("no parent takes the proposal back") << 0 << 2 << 1 << 1 << none;
    // Account 3 has currency 2 to offer, but type 5 clears the choice all the same.
    QTest::newRow("a Calculated account has none") << 3 << 5 << 2 << 2 << none;
    // Parent 4 stores -1 and parent 2 stores 0; neither is a currency that can be proposed, so the
    // choice stays empty.
    QTest::newRow("a parent without a currency") << 4 << 2 << none << none << none;
    QTest::newRow("a parent in currency 0") << 2 << 2 << none << none << none;
}

void TestScreenRules::proposedCurrency()
{
    QFETCH(int, parent);
    QFETCH(int, type);
    QFETCH(int, shown);
    QFETCH(int, proposed);
    QFETCH(int, next);
    const std::optional<int> result = ProposedCurrency({parent, type, shown, proposed});
    // An empty optional means that the choice is left alone, while -1 is a real answer that clears
    // it. The substitute therefore has to be a value other than -1.
    QCOMPARE(result.value_or(-2), next);
}

void TestScreenRules::accountCells()
{
    // Currency 0 is shown as the base currency, while -1 (account 4) and the missing currency 7
    // (account 5) both give an empty cell. The last cell is the formula, filled for the Calculated
    // account.
    QCOMPARE(joined(AccountGridCells().loadRows()),
             QStringLiteral("1|Bank account|Assets|Euro|;"
                            "2|Bank account|Banks|Base currency|;"
                            "3|Bank account|Checking|Dollar|;"
                            "4|Calculated|Total||[1]+[3];"
                            "5|Cash|Orphan||"));
}

void TestScreenRules::currencyCells()
{
    // Short values are padded on the left to ten characters, hence the three spaces before
    // 1.00000; 1,234.50000 takes eleven and gets none. Reference 0 reads as the base currency and
    // the missing 9 as empty.
    QCOMPARE(joined(CurrencyGridCells().loadRows()),
             QStringLiteral("1|Currency|Euro|Base currency|   1.00000;"
                            "2|Currency|Dollar|Euro|1,234.50000;"
                            "3|Stock|Acme shares||   0.00000"));
}

void TestScreenRules::currencyValueUsesTheUserSeparators()
{
    App().decimalSeparator = u',';
    App().thousandsSeparator = u'.';
    // Row 1 is the dollar because the rows come in ID order. Its value is the one large enough to
    // show both separators.
    const QStringList dollar = CurrencyGridCells().loadRows().at(1);
    QCOMPARE(dollar.at(CurrencyGridCells::Value), QStringLiteral("1.234,50000"));
}

void TestScreenRules::currencyFilter_data()
{
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("search");
    // The IDs of the rows that pass, joined by commas; an empty text means that no row does.
    QTest::addColumn<QString>("shown");
    QTest::newRow("all") << ""
                         << ""
                         << "1,2,3";
    QTest::newRow("type only") << "Stock"
                               << ""
                               << "3";
    // Row 1 matches by its description Euro, and row 2 by its reference, which is the euro too.
    QTest::newRow("search in description and reference, any case") << ""
                                                                   << "eur"
                                                                   << "1,2";
    QTest::newRow("search in the value") << ""
                                         << "234.5"
                                         << "2";
    QTest::newRow("type and search together") << "Currency"
                                              << "dollar"
                                              << "2";
    QTest::newRow("type and search disagree") << "Stock"
                                              << "euro"
                                              << "";
    QTest::newRow("the type cell is not searched") << ""
                                                   << "stock"
                                                   << "";
    // The search text 3 matches the dollar through its value 1,234.50000. The shares have 3 as
    // their ID and no 3 in the searched cells, so they drop out.
    QTest::newRow("the id cell is not searched") << ""
                                                 << "3"
                                                 << "2";
}

void TestScreenRules::currencyFilter()
{
    QFETCH(QString, typeText);
    QFETCH(QString, search);
    QFETCH(QString, shown);
    QStringList ids;
    for (const QStringList &row : CurrencyGridCells().loadRows()) {
        if (CurrencyRowPasses(row, typeText, search))
            ids << row.first();
    }
    QCOMPARE(ids.join(u','), shown);
}

void TestScreenRules::accountSearchRows()
{
    // Each row is ID, description and path from the top account down. Orphan's parent 99 does not
    // exist, so its path starts at the account itself.
    QCOMPARE(joined(PathSearchRows::accounts()),
             QStringLiteral("1|Assets|Assets;2|Banks|Assets\\Banks;"
                            "3|Checking|Assets\\Banks\\Checking;4|Total|Total;5|Orphan|Orphan"));
}

void TestScreenRules::categorySearchRowsOfOneKind()
{
    // The kind is compared with the TYPE column: 1 selects the contact groups and 2 the note
    // group. A kind without groups gives an empty list.
    QCOMPARE(joined(PathSearchRows::categories(1)),
             QStringLiteral("1|Family|Family;3|Cousins|Family\\Cousins"));
    QCOMPARE(joined(PathSearchRows::categories(2)), QStringLiteral("2|Recipes|Recipes"));
    QVERIFY(PathSearchRows::categories(3).isEmpty());
}

// Runs on a QCoreApplication, so no display is needed. The .moc file has to be included after the
// class, because a Q_OBJECT class declared in a .cpp file gets its meta-object code that way.
QTEST_GUILESS_MAIN(TestScreenRules)
#include "test_screenrules.moc"
