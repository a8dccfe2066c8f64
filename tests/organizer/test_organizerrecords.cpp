/*
 * Writes, reads, changes and deletes organizer records through their record functions and compares
 * the results field by field. A test function creates its own TestDataFile before touching
 * records, since the record calls take no database argument; the object must stay in scope until
 * the last read. Texts from addTextRows pass through both insert and update, so losses in quoting
 * or encoding show in either. The deletion tests fix which rows go and which references stay
 * behind, and the last test covers the tree built from the category table.
 */
#include <QTest>

#include "data/database.h"
#include "data/tabletree.h"
#include "organizer/categoryitems.h"
#include "organizer/categoryrecord.h"
#include "organizer/contactrecord.h"
#include "organizer/noterecord.h"
#include "organizer/taskrecord.h"
#include "testdatafile.h"

namespace {

const QString kCategories = QStringLiteral("CONTACTSCAT");

// Serves the category, contact, note and task round trips, so a text added here is tried on all
// four tables.
void addTextRows()
{
    QTest::addColumn<QString>("text");
    // Both kinds of quote mark could break an SQL statement put together without escaping.
    QTest::newRow("apostrophe") << "O'Hara's \"club\"";
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë Ñandú – 日本 🙂");
    QTest::newRow("several lines") << "first line\nsecond line\r\nthird";
    QTest::newRow("empty") << "";
}

QString columnText(const QString &sql)
{
    // Reads the column with plain SQL, so a fault that writing and reading share, and that cancels
    // out in a round trip, becomes visible.
    return SharedDb().execQuery(sql).getStringField(0);
}

} // namespace

class TestOrganizerRecords : public QObject
{
    Q_OBJECT

  private slots:
    void categoryRoundTrip_data() { addTextRows(); }
    void categoryRoundTrip();
    void categoryIdsContinueOverAllKinds();
    void deleteCategoryTreeRemovesAllBelow();
    void contactRoundTrip_data() { addTextRows(); }
    void contactRoundTrip();
    void contactsBySurname();
    void noteRoundTrip_data() { addTextRows(); }
    void noteRoundTrip();
    void taskRoundTrip_data() { addTextRows(); }
    void taskRoundTrip();
    void taskPercentagesRoundToTwoDecimals_data();
    void taskPercentagesRoundToTwoDecimals();
    void deleteTaskKeepsEntriesBelow();
    void missingRowsReadEmpty();
    void categoryTreePictures_data();
    void categoryTreePictures();
};

void TestOrganizerRecords::categoryRoundTrip()
{
    QFETCH(QString, text);
    TestDataFile file;
    CategoryRecord category{0, 0, text, 116, 2, text + u'!', NoteGroups};
    // The insert returns the new ID and also writes it into the record, which came in with 0.
    QCOMPARE(InsertCategory(kCategories, category), 1);
    QCOMPARE(category.ID, 1);
    CategoryRecord read = ReadCategory(kCategories, 1);
    QCOMPARE(read.DESCRIPTION, text);
    QCOMPARE(read.OBSERVATIONS, text + u'!');
    QCOMPARE(read.SHORTCUT1, 116);
    QCOMPARE(read.SHORTCUT2, 2);
    QCOMPARE(read.TYPE, int(NoteGroups));

    // The second insert gets ID 2, so the update below links entry 1 to a parent that exists.
    CategoryRecord parent{0, 0, QStringLiteral("Parent"), 0, 0, QString(), NoteGroups};
    InsertCategory(kCategories, parent);
    // All six fields besides the ID change here, so an update that leaves out a column is caught.
    read.PARENT = parent.ID;
    read.DESCRIPTION = u'x' + text;
    read.OBSERVATIONS.clear();
    read.SHORTCUT1 = 65;
    read.SHORTCUT2 = 4;
    read.TYPE = CalendarGroups;
    UpdateCategory(kCategories, read);
    const CategoryRecord updated = ReadCategory(kCategories, 1);
    QCOMPARE(updated.PARENT, 2);
    QCOMPARE(updated.DESCRIPTION, u'x' + text);
    // QString compares equal whether null or empty, so this does not tell which of the two the
    // read returns.
    QCOMPARE(updated.OBSERVATIONS, QString());
    QCOMPARE(updated.SHORTCUT1, 65);
    QCOMPARE(updated.SHORTCUT2, 4);
    QCOMPARE(updated.TYPE, int(CalendarGroups));
    QCOMPARE(columnText(QStringLiteral("SELECT DESCRIPTION FROM CONTACTSCAT WHERE ID = 1")),
             u'x' + text);
}

void TestOrganizerRecords::categoryIdsContinueOverAllKinds()
{
    TestDataFile file;
    for (const int kind : {ContactGroups, ContactGroups, ContactGroups, NoteGroups}) {
        CategoryRecord category{0, 0, QStringLiteral("g"), 0, 0, QString(), kind};
        InsertCategory(kCategories, category);
    }
    CategoryRecord calendar{0, 0, QStringLiteral("c"), 0, 0, QString(), CalendarGroups};
    // The four inserts above took 1 to 4. A calendar group gets 5 and not 1, because the kinds
    // share one table and one numbering.
    QCOMPARE(InsertCategory(kCategories, calendar), 5);
}

void TestOrganizerRecords::deleteCategoryTreeRemovesAllBelow()
{
    TestDataFile file;
    // Top(1) has A(2) and B(3) below it, and A has A1(4). Kept(5) stands apart, while 6 and 7 name
    // each other as parent and form a ring.
    file.exec({"INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (1, 0, 'Top', 1)",
               "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (2, 1, 'A', 1)",
               "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (3, 1, 'B', 1)",
               "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (4, 2, 'A1', 1)",
               "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (5, 0, 'Kept', 1)",
               "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (6, 7, 'Loop', 1)",
               "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (7, 6, 'Loop', 1)",
               "INSERT INTO CONTACTS (ID, CATEGORY, NAME) VALUES (1, 4, 'Filed below')"});
    DeleteCategoryTree(kCategories, 1);
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM CONTACTSCAT")), 3);
    // The contact was filed under A1, now deleted, and still holds 4: deleting groups does not
    // touch the records in them.
    QCOMPARE(ReadContact(1).CATEGORY, 4);
    // Starting inside the ring, the deletion must not go round for ever; both rows go and only
    // Kept stays.
    DeleteCategoryTree(kCategories, 6);
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM CONTACTSCAT")), 1);
}

void TestOrganizerRecords::contactRoundTrip()
{
    QFETCH(QString, text);
    TestDataFile file;
    // A different letter is added to each text after the name, so swapped columns show up even in
    // the row with the empty text.
    ContactRecord contact{0,           3,           text,        text + u'S',
                          text + u'P', text + u'A', text + u'M', text + u'O'};
    QCOMPARE(InsertContact(contact), 1);
    ContactRecord read = ReadContact(1);
    QCOMPARE(read.ID, 1);
    QCOMPARE(read.CATEGORY, 3);
    QCOMPARE(read.NAME, text);
    QCOMPARE(read.SURNAME, text + u'S');
    QCOMPARE(read.PHONE, text + u'P');
    QCOMPARE(read.ADDRESS, text + u'A');
    QCOMPARE(read.MAILS, text + u'M');
    QCOMPARE(read.OBSERVATIONS, text + u'O');
    QCOMPARE(columnText(QStringLiteral("SELECT MAILS FROM CONTACTS")), text + u'M');

    // The letters now come in front, so a column the update skips still holds its old value and
    // fails below.
    read = ContactRecord{1,           8,           u'n' + text, u's' + text,
                         u'p' + text, u'a' + text, u'm' + text, u'o' + text};
    UpdateContact(read);
    const ContactRecord updated = ReadContact(1);
    QCOMPARE(updated.CATEGORY, 8);
    QCOMPARE(updated.NAME, u'n' + text);
    QCOMPARE(updated.SURNAME, u's' + text);
    QCOMPARE(updated.PHONE, u'p' + text);
    QCOMPARE(updated.ADDRESS, u'a' + text);
    QCOMPARE(updated.MAILS, u'm' + text);
    QCOMPARE(updated.OBSERVATIONS, u'o' + text);

    DeleteContact(1);
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM CONTACTS")), 0);
}

void TestOrganizerRecords::contactsBySurname()
{
    TestDataFile file;
    // ID order and surname order are opposite, so the sorted and the unsorted read below cannot
    // agree by chance.
    file.exec({"INSERT INTO CONTACTS (ID, NAME, SURNAME) VALUES (1, 'Ann', 'Young')",
               "INSERT INTO CONTACTS (ID, NAME, SURNAME) VALUES (2, 'Bob', 'Adams')"});
    const std::vector<ContactRecord> contacts = ReadContactNamesBySurname();
    QCOMPARE(contacts.size(), 2u);
    QCOMPARE(contacts[0].ID, 2);
    QCOMPARE(contacts[0].NAME, QStringLiteral("Bob"));
    QCOMPARE(ReadAllContacts().front().ID, 1);
}

void TestOrganizerRecords::noteRoundTrip()
{
    QFETCH(QString, text);
    TestDataFile file;
    NoteRecord note{0, 2, text, text + u'O'};
    QCOMPARE(InsertNote(note), 1);
    NoteRecord read = ReadNote(1);
    QCOMPARE(read.CATEGORY, 2);
    QCOMPARE(read.NAME, text);
    QCOMPARE(read.OBSERVATIONS, text + u'O');

    // The observations go from a text to none, so the update must overwrite them and not leave
    // empty fields out.
    read = NoteRecord{1, 5, u'n' + text, QString()};
    UpdateNote(read);
    const NoteRecord updated = ReadNote(1);
    QCOMPARE(updated.CATEGORY, 5);
    QCOMPARE(updated.NAME, u'n' + text);
    QCOMPARE(updated.OBSERVATIONS, QString());
    QCOMPARE(ReadAllNotes().size(), 1u);

    DeleteNote(1);
    QVERIFY(ReadAllNotes().empty());
}

void TestOrganizerRecords::taskRoundTrip()
{
    QFETCH(QString, text);
    TestDataFile file;
    // Values stand in the order of the TaskRecord members. 50.5 and 10.25 have at most two
    // decimals, so the rounding of percentages leaves them as they are.
    TaskRecord task{0,
                    4,
                    7,
                    text,
                    QStringLiteral("2008-03-01 09:00"),
                    QStringLiteral("2008-03-05 18:00"),
                    3,
                    50.5,
                    -1,
                    2,
                    10.25,
                    1,
                    text + u'O'};
    QCOMPARE(InsertTask(task), 1);
    TaskRecord read = ReadTask(1);
    QCOMPARE(read.PARENT, 4);
    QCOMPARE(read.CATEGORY, 7);
    QCOMPARE(read.NAME, text);
    QCOMPARE(read.START_DATE, QStringLiteral("2008-03-01 09:00"));
    QCOMPARE(read.FINISH_DATE, QStringLiteral("2008-03-05 18:00"));
    QCOMPARE(read.PRIO, 3);
    QCOMPARE(read.COMPLETED, 50.5);
    QCOMPARE(read.ALLOCATEDTO, -1);
    QCOMPARE(read.DIFFICULTY, 2);
    QCOMPARE(read.WEIGHT, 10.25);
    QCOMPARE(read.TYPE, 1);
    QCOMPARE(read.OBSERVATIONS, text + u'O');

    // PARENT, PRIO and WEIGHT change to 0, which must be written like any other number.
    read = TaskRecord{1,
                      0,
                      9,
                      u'n' + text,
                      QStringLiteral("2009-01-01 00:00"),
                      QStringLiteral("2009-12-31 23:59"),
                      0,
                      100,
                      12,
                      4,
                      0,
                      2,
                      QString()};
    UpdateTask(read);
    const TaskRecord updated = ReadTask(1);
    QCOMPARE(updated.PARENT, 0);
    QCOMPARE(updated.CATEGORY, 9);
    QCOMPARE(updated.NAME, u'n' + text);
    QCOMPARE(updated.START_DATE, QStringLiteral("2009-01-01 00:00"));
    QCOMPARE(updated.FINISH_DATE, QStringLiteral("2009-12-31 23:59"));
    QCOMPARE(updated.PRIO, 0);
    QCOMPARE(updated.COMPLETED, 100.0);
    QCOMPARE(updated.ALLOCATEDTO, 12);
    QCOMPARE(updated.DIFFICULTY, 4);
    QCOMPARE(updated.WEIGHT, 0.0);
    QCOMPARE(updated.TYPE, 2);
    QCOMPARE(updated.OBSERVATIONS, QString());
}

void TestOrganizerRecords::taskPercentagesRoundToTwoDecimals_data()
{
    QTest::addColumn<double>("entered");
    QTest::addColumn<double>("stored");
    QTest::newRow("a third") << 33.333333 << 33.33;
    QTest::newRow("rounds up") << 66.666 << 66.67;
    // Rounding in two steps, first to 12.345, could end at 12.35.
    QTest::newRow("just below half a cent") << 12.3449 << 12.34;
    QTest::newRow("to the next whole") << 99.999 << 100.0;
    QTest::newRow("two decimals kept") << 99.99 << 99.99;
}

void TestOrganizerRecords::taskPercentagesRoundToTwoDecimals()
{
    QFETCH(double, entered);
    QFETCH(double, stored);
    TestDataFile file;
    TaskRecord inserted;
    inserted.COMPLETED = entered;
    inserted.WEIGHT = entered;
    InsertTask(inserted);
    // QCOMPARE on doubles allows a relative difference of about 1 in 10^12, far too little for an
    // unrounded 33.333333 to pass.
    QCOMPARE(ReadTask(1).COMPLETED, stored);
    QCOMPARE(ReadTask(1).WEIGHT, stored);

    TaskRecord updated;
    // Stored with defaults first, which also fills in ID 2, so the values read back can come only
    // from UpdateTask.
    InsertTask(updated);
    updated.COMPLETED = entered;
    updated.WEIGHT = entered;
    UpdateTask(updated);
    QCOMPARE(ReadTask(2).COMPLETED, stored);
    QCOMPARE(ReadTask(2).WEIGHT, stored);
}

void TestOrganizerRecords::deleteTaskKeepsEntriesBelow()
{
    TestDataFile file;
    file.exec({"INSERT INTO TASKDATA (ID, PARENT, NAME) VALUES (1, 0, 'Project')",
               "INSERT INTO TASKDATA (ID, PARENT, NAME) VALUES (2, 1, 'Function')"});
    DeleteTask(1);
    const std::vector<TaskRecord> left = ReadAllTasks();
    QCOMPARE(left.size(), 1u);
    QCOMPARE(left[0].ID, 2);
    // The entry below keeps PARENT 1 though entry 1 is gone, unlike a category branch, which is
    // deleted whole.
    QCOMPARE(left[0].PARENT, 1);
}

void TestOrganizerRecords::missingRowsReadEmpty()
{
    TestDataFile file;
    // Row 3 exists with only its ID set, whereas the ID 9 used below exists in none of the tables.
    file.exec({"INSERT INTO TASKDATA (ID) VALUES (3)"});
    const CategoryRecord category = ReadCategory(kCategories, 9);
    // The requested ID is returned even though no row was found, so the ID does not tell whether a
    // record exists.
    QCOMPARE(category.ID, 9);
    QCOMPARE(category.DESCRIPTION, QString());
    QCOMPARE(category.TYPE, 0);
    QCOMPARE(ReadContact(9).NAME, QString());
    QCOMPARE(ReadNote(9).CATEGORY, 0);
    const TaskRecord nulls = ReadTask(3);
    // An unset ALLOCATEDTO reads as 0, not as the -1 that a task can also store.
    QCOMPARE(nulls.ALLOCATEDTO, 0);
    QCOMPARE(nulls.COMPLETED, 0.0);
    QCOMPARE(nulls.START_DATE, QString());
}

void TestOrganizerRecords::categoryTreePictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("leaf");
    QTest::newRow("contact groups") << int(ContactGroups) << 24;
    QTest::newRow("note groups") << int(NoteGroups) << 32;
    QTest::newRow("calendar groups") << int(CalendarGroups) << 3;
}

void TestOrganizerRecords::categoryTreePictures()
{
    QFETCH(int, kind);
    QFETCH(int, leaf);
    TestDataFile file;
    // Folder has a child and Leaf has none, the two cases for which the picture and the open state
    // differ.
    file.exec({QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                              "VALUES (1, 0, 'Folder', %1)")
                   .arg(kind),
               QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                              "VALUES (2, 1, 'Leaf', %1)")
                   .arg(kind)});
    const auto item = CategoryItemForKind(kind);
    // Stops the test on a null item, since its raw pointer is passed on below; item keeps
    // ownership and must outlive that call.
    QVERIFY(item);
    const std::vector<TreeNode> nodes =
        LoadTableTreeNodes({kCategories, QStringLiteral("DESCRIPTION"), kind, item.get()});
    QCOMPARE(nodes.size(), 1u);
    QCOMPARE(nodes[0].picture, 10);
    QVERIFY(nodes[0].open);
    QCOMPARE(nodes[0].children.at(0).picture, leaf);
    QVERIFY(!nodes[0].children.at(0).open);

    const CTaskCat taskCat;
    const auto forTasks =
        LoadTableTreeNodes({kCategories, QStringLiteral("DESCRIPTION"), kind, &taskCat});
    // With a CTaskCat the leaf shows 32 for all three kinds, so the picture follows the item
    // passed in and not the TYPE of the rows.
    QCOMPARE(forTasks[0].children.at(0).picture, 32);
    // A kind without an item gives null, so a caller has to check the result before using it.
    QVERIFY(!CategoryItemForKind(4));
}

QTEST_GUILESS_MAIN(TestOrganizerRecords)
#include "test_organizerrecords.moc"
