/*
 * Checks the rules for placing a record in a tree and for giving it a shortcut, against a real
 * data file. Each test function, and each row of a table-driven one, starts from a new file filled
 * with the same small chart of accounts; the category tests add their own records to it.
 * IsDescendant is tested alone first, then ParentChoiceFault, whose refusals include a parent
 * below the edited item. The checks receive a table name and no database handle, so the file must
 * be set up before they run.
 */
#include <memory>

#include <QTest>

#include "data/descendant.h"
#include "data/parentrule.h"
#include "data/shortcutrule.h"
#include "testdatafile.h"

namespace {

// Assets > Banks > Checking, a top-level Expenses, an orphan under a missing 99, and two
// accounts whose parents point at each other.
const QStringList kChart{
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION) VALUES (1, 0, 'Assets')"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION) VALUES (2, 1, 'Banks')"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION) VALUES (3, 2, 'Checking')"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION) VALUES (4, 99, 'Orphan')"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION) VALUES (5, 6, 'Loop A')"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION) VALUES (6, 5, 'Loop B')"),
    QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, DESCRIPTION) VALUES (7, 0, 'Expenses')"),
};

} // namespace

class TestParentRule : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // Qt Test calls init before each data row too, so records that one row inserts cannot
        // clash with the same IDs in the next.
        m_file = std::make_unique<TestDataFile>();
        m_file->exec(kChart);
    }
    // Dropping the old file here matters for the order: the assignment in init builds the new
    // object before it destroys one still held, so two files would otherwise exist at once.
    void cleanup() { m_file.reset(); }

    void isDescendant_data();
    void isDescendant();
    void parentChoiceFault_data();
    void parentChoiceFault();
    void categoriesOfOtherKindsStillLink();
    void categoryShortcutsAreKeptApartByKind_data();
    void categoryShortcutsAreKeptApartByKind();

  private:
    std::unique_ptr<TestDataFile> m_file;
};

// The expected answers follow PARENT upwards from the candidate: 3 goes to 2, then to 1, so 3 is
// below 1. An item is not below itself.
void TestParentRule::isDescendant_data()
{
    QTest::addColumn<int>("candidate");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("below");
    QTest::newRow("child") << 2 << 1 << true;
    QTest::newRow("grandchild") << 3 << 1 << true;
    QTest::newRow("parent is not below its child") << 1 << 3 << false;
    QTest::newRow("another top-level account") << 7 << 1 << false;
    QTest::newRow("itself") << 1 << 1 << false;
    // 0 is both the parent of top-level accounts and the ID of an unsaved one. The way up from 3
    // ends at 0, yet this must not count as finding the item.
    QTest::newRow("nothing is below a new account") << 3 << 0 << false;
    QTest::newRow("orphan under a missing parent") << 4 << 1 << false;
    // Accounts 5 and 6 lead to each other and never to 0 or to 1, so the walk has to notice the
    // loop in order to end. In the next row the item is met before the loop closes.
    QTest::newRow("loop that does not hold the item") << 5 << 1 << false;
    QTest::newRow("loop that holds the item") << 6 << 5 << true;
    QTest::newRow("candidate that does not exist") << 42 << 1 << false;
}

void TestParentRule::isDescendant()
{
    QFETCH(int, candidate);
    QFETCH(int, item);
    QFETCH(bool, below);
    QCOMPARE(IsDescendant(QStringLiteral("ACCOUNTS"), candidate, item), below);
}

// The rows also fix the order of the checks: the root choice overrules whatever the picker holds,
// then comes the empty picker, then the item itself, then its descendants.
void TestParentRule::parentChoiceFault_data()
{
    QTest::addColumn<int>("editedId");
    QTest::addColumn<bool>("root");
    QTest::addColumn<QString>("pickerText");
    QTest::addColumn<int>("parentId");
    QTest::addColumn<QString>("fault");
    QTest::newRow("root ignores the picker") << 1 << true << "" << 0 << "";
    QTest::newRow("root ignores a child in the picker") << 1 << true << "Banks" << 2 << "";
    QTest::newRow("empty picker") << 2 << false << "" << 0 << "The parent is missing";
    // The parent ID equals the edited ID here, so this row would report "the same item" if the
    // text were not checked first.
    QTest::newRow("empty picker comes first") << 1 << false << "" << 1 << "The parent is missing";
    QTest::newRow("the item itself")
        << 2 << false << "Banks" << 2 << "The parent cannot be the same item";
    QTest::newRow("a child") << 1 << false << "Banks" << 2
                             << "The parent cannot be below the item itself";
    QTest::newRow("a grandchild") << 1 << false << "Checking" << 3
                                  << "The parent cannot be below the item itself";
    QTest::newRow("moving up the tree") << 3 << false << "Assets" << 1 << "";
    QTest::newRow("another branch") << 2 << false << "Expenses" << 7 << "";
    // An edited ID of 0 is a record not yet stored; nothing can be below it, so an existing
    // account is accepted at any depth.
    QTest::newRow("new record under any parent") << 0 << false << "Checking" << 3 << "";
}

void TestParentRule::parentChoiceFault()
{
    QFETCH(int, editedId);
    QFETCH(bool, root);
    QFETCH(QString, pickerText);
    QFETCH(int, parentId);
    QFETCH(QString, fault);
    const auto found =
        ParentChoiceFault(QStringLiteral("ACCOUNTS"), {editedId, root, pickerText, parentId});
    // An accepted choice returns no value, which becomes an empty string to match the empty fault
    // in the table.
    QCOMPARE(found.value_or(QString()), fault);
}

void TestParentRule::categoriesOfOtherKindsStillLink()
{
    // The walk follows PARENT whatever the TYPE, so a branch that strays into another kind
    // still counts as below.
    m_file->exec({QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                                 "VALUES (1, 0, 'Family', 1)"),
                  QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                                 "VALUES (2, 1, 'Cousins', 2)"),
                  QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                                 "VALUES (3, 2, 'Abroad', 1)")});
    // Category 3 has kind 1 but reaches 1 through 2, which has kind 2. A walk limited to one kind
    // would stop there and allow Family to be moved below its own branch.
    QVERIFY(IsDescendant(QStringLiteral("CONTACTSCAT"), 3, 1));
    QVERIFY(!IsDescendant(QStringLiteral("CONTACTSCAT"), 1, 3));
}

void TestParentRule::categoryShortcutsAreKeptApartByKind_data()
{
    QTest::addColumn<int>("editedId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("fault");
    // The message names the owner by its full path, Family\Cousins, not just by its own
    // description.
    QTest::newRow("a contact group's key for a new contact group")
        << 0 << 1 << 2 << "The shortcut is already used by Family\\Cousins";
    QTest::newRow("the same key in the note groups") << 0 << 2 << 2 << "";
    // Record 2 owns this shortcut, so the search has to leave out the edited record; otherwise
    // saving it unchanged would be refused.
    QTest::newRow("a category keeps its own key") << 2 << 1 << 2 << "";
    QTest::newRow("Shift as well is another key") << 0 << 1 << 3 << "";
}

// Ctrl+F on Cousins (below Family) among the contact groups; Family has no shortcut.
void TestParentRule::categoryShortcutsAreKeptApartByKind()
{
    QFETCH(int, editedId);
    QFETCH(int, kind);
    QFETCH(int, modifiers);
    QFETCH(QString, fault);
    m_file->exec({QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                                 "VALUES (1, 0, 'Family', 1)"),
                  QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE, "
                                 "SHORTCUT1, SHORTCUT2) VALUES (2, 1, 'Cousins', 1, 70, 2)")});
    // 70 is the key code stored in SHORTCUT1, and the modifiers are compared with SHORTCUT2. With
    // 3 instead of the stored 2 the key matches but the pair does not, so no fault is found.
    const auto found =
        ShortcutChoiceFault(QStringLiteral("CONTACTSCAT"), {editedId, 70, modifiers, kind});
    QCOMPARE(found.value_or(QString()), fault);
}

QTEST_GUILESS_MAIN(TestParentRule)
#include "test_parentrule.moc"
