/*
 * Checks the wording of the warnings asked before a contact or a contact group is deleted, and
 * that neither check refuses these deletions. QTest calls init before each data row, which runs
 * the fixture statements on a new TestDataFile, and cleanup drops it afterwards, so a row sees the
 * same records whatever ran before. The expected counts come from that fixture, so a record added
 * there can change several messages at once.
 */
#include <memory>

#include <QTest>

#include "data/appvalues.h"
#include "organizer/deletechecks.h"
#include "testdatafile.h"

namespace {

// Contact groups Family > Cousins > Abroad and an empty Work with an empty Clients below it;
// two contacts, one with tasks allocated; a note filed under a contact group and a task filed
// under Abroad.
const QStringList kFixture{
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (1, 0, 'Family', 1)"),
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (2, 1, 'Cousins', 1)"),
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (3, 2, 'Abroad', 1)"),
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (4, 0, 'Work', 1)"),
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (5, 4, 'Clients', 1)"),
    QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                   "VALUES (6, 0, 'Lonely', 1)"),
    QStringLiteral("INSERT INTO CONTACTS (ID, CATEGORY, NAME, SURNAME) "
                   "VALUES (1, 1, 'Ann', 'Smith')"),
    QStringLiteral("INSERT INTO CONTACTS (ID, CATEGORY, NAME) VALUES (2, 3, 'Bob')"),
    QStringLiteral("INSERT INTO NOTES (ID, CATEGORY, NAME) VALUES (1, 2, 'Birthdays')"),
    QStringLiteral("INSERT INTO TASKDATA (ID, CATEGORY, NAME, ALLOCATEDTO) "
                   "VALUES (1, 3, 'Visit', 1)"),
    QStringLiteral("INSERT INTO TASKDATA (ID, CATEGORY, NAME, ALLOCATEDTO) "
                   "VALUES (2, 0, 'Call', 1)"),
    QStringLiteral("INSERT INTO TASKDATA (ID, CATEGORY, NAME, ALLOCATEDTO) "
                   "VALUES (3, 0, 'Write', 2)"),
};

} // namespace

class TestOrganizerDeleteChecks : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        m_file = std::make_unique<TestDataFile>();
        m_file->exec(kFixture);
        // App() hands out settings shared by the whole program, so the separator is set here
        // instead of relying on their current state.
        App().thousandsSeparator = u',';
    }
    void cleanup() { m_file.reset(); }

    void contact_data();
    void contact();
    void category_data();
    void category();

  private:
    std::unique_ptr<TestDataFile> m_file;
};

void TestOrganizerDeleteChecks::contact_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("message");
    // Visit and Call carry ALLOCATEDTO 1, hence the 2 and the plural wording.
    QTest::newRow("two tasks") << 1
                               << "Ann Smith has 2 tasks allocated; they will be allocated to "
                                  "nobody. Delete it anyway?";
    // Write alone is allocated to contact 2, which gives the singular wording; the absent SURNAME
    // leaves no trailing space after the name.
    QTest::newRow("one task, no surname")
        << 2 << "Bob has 1 task allocated; it will be allocated to nobody. Delete it anyway?";
    // No contact 9 exists and no task points to it; the empty message stands for nothing to warn
    // about.
    QTest::newRow("none") << 9 << "";
}

void TestOrganizerDeleteChecks::contact()
{
    QFETCH(int, id);
    QFETCH(QString, message);
    const DeleteCheck check = ContactDeleteCheck(id);
    QVERIFY(!check.refused);
    QCOMPARE(check.message, message);
}

void TestOrganizerDeleteChecks::category_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("message");
    // Groups 1, 2 and 3 are counted together: Ann in 1 and Bob in 3 make 2 contacts, Birthdays in
    // 2 is the note and Visit in 3 the task.
    QTest::newRow("the whole branch counts")
        << 1
        << "Family and its 2 sub-categories hold 2 contacts, 1 note and 1 task; they will show "
           "no category. Delete them anyway?";
    // With no group below, the sentence leaves out the sub-categories and the notes, counted at
    // zero, and ends with "it" instead of "them".
    QTest::newRow("a leaf") << 3
                            << "Abroad holds 1 contact and 1 task; they will show no category. "
                               "Delete it anyway?";
    // Work and Clients hold no records, yet Clients would go too, so a question is still asked.
    QTest::newRow("only sub-categories")
        << 4 << "Deleting Work also deletes its sub-category. Delete them?";
    QTest::newRow("nothing at all") << 6 << "";
}

void TestOrganizerDeleteChecks::category()
{
    QFETCH(int, id);
    QFETCH(QString, message);
    const DeleteCheck check = CategoryDeleteCheck(QStringLiteral("CONTACTSCAT"), id);
    QVERIFY(!check.refused);
    QCOMPARE(check.message, message);
}

QTEST_GUILESS_MAIN(TestOrganizerDeleteChecks)
#include "test_organizerdeletechecks.moc"
