/*
 * Drives the contacts screen through its own widgets against a data file filled by SQL, then
 * checks both what CONTACTS stores and what the grid shows. Each test inserts the rows it needs,
 * opens the form once and works through its buttons, group picker and search field. Steps for a
 * dialog are handed to whenDialogOpens before the click that opens it, and the results are read
 * after that click returns. The fixture is rebuilt around each test, so ids and row numbers can be
 * written out as constants.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "data/appvalues.h"
#include "finance/ui/frmcatsearch.h"
#include "messageboxanswers.h"
#include "organizer/ui/frmcontactinfo.h"
#include "organizer/ui/frmcontacts.h"
#include "screentest.h"
#include "shell/treepicker.h"

namespace {

// Contact groups Work(1) > Clients(2), Workshop(3), Home(4); a note group Recipes(5).
const QStringList kGroups{
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (1, 0, 'Work', 1)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (2, 1, 'Clients', 1)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (3, 0, 'Workshop', 1)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (4, 0, 'Home', 1)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (5, 0, 'Recipes', 2)",
};

// One contact in each of Work, Clients and Workshop, one in a group that is gone.
const QStringList kContacts{
    "INSERT INTO CONTACTS (ID, CATEGORY, NAME, SURNAME, PHONE, ADDRESS, OBSERVATIONS, MAILS) "
    "VALUES (1, 1, 'Ann', 'Smith', '555-1234', '', '', 'ann@example.org')",
    "INSERT INTO CONTACTS (ID, CATEGORY, NAME, SURNAME, PHONE, ADDRESS, OBSERVATIONS, MAILS) "
    "VALUES (2, 2, 'Bob', 'Jones', '', 'Main St', 'met at Work', '')",
    "INSERT INTO CONTACTS (ID, CATEGORY, NAME, SURNAME) VALUES (3, 3, 'Cy', 'Young')",
    "INSERT INTO CONTACTS (ID, CATEGORY, NAME, SURNAME) VALUES (4, 99, 'Dee', 'Lost')",
};

// OBSERVATIONS comes before MAILS here, while the grid shows mails ahead of phones, so expected
// strings for stored rows and for grid cells list the same values in different orders. Tests
// append their own WHERE clause.
const char kStoredContacts[] = "SELECT ID, CATEGORY, NAME, SURNAME, PHONE, ADDRESS, "
                               "OBSERVATIONS, MAILS FROM CONTACTS";

} // namespace

// Qt Test calls init and cleanup around each slot, and around each row of filters_data, so a
// change made by one case never reaches the next.
class TestContactsForm : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void emptyTableShowsTheHeaderOnly();
    void addAContactWithEveryField();
    void filters_data();
    void filters();
    void contactAddedInAnotherGroupStaysHidden();
    void checksInTheirOrder();
    void modifyAndDelete();
    void deletingAContactWithTasksNamesThem();
    void searchButtonChoosesTheGroup();
    void noFilteringWhileTheEditorIsOpen();

  private:
    // Called once in each test, after its inserts, so the form finds the rows in place when it
    // opens.
    CFrmContacts &openForm() { return m_screen->open(); }
    // Looks inside m_screen->form, so openForm() has to come first.
    QPushButton *button(const char *name) { return field<QPushButton>(*m_screen->form, name); }
    // Row counts the form has reported to its host, newest last. QList::last() needs a non-empty
    // list, so the form must have reported at least once before a test reads it.
    QList<int> &counts() { return m_screen->host.rowCounts; }

    // Owns the data file, the host and the form; references from openForm() and counts() end with
    // cleanup.
    std::unique_ptr<ScreenFixture<CFrmContacts>> m_screen;
};

void TestContactsForm::init()
{
    App().applicationLook = 215;
    m_screen = std::make_unique<ScreenFixture<CFrmContacts>>();
    // The groups go in here, before the form and its picker exist. Contacts are left to the tests,
    // because two of them need an empty table.
    m_screen->file.exec(kGroups);
}

void TestContactsForm::cleanup()
{
    // Ends the fixture now; the last test's would otherwise live on until the test object itself
    // is destroyed.
    m_screen.reset();
}

// With no contact to act on, the buttons that need one are hidden and not merely disabled.
void TestContactsForm::emptyTableShowsTheHeaderOnly()
{
    CFrmContacts &form = openForm();
    QCOMPARE(counts().last(), 0);
    QVERIFY(button("modify")->isHidden());
    QVERIFY(button("delete")->isHidden());
    QVERIFY(button("print")->isHidden());
    // Row 0 of the grid is the header and data starts at row 1, which is why contact 2 is found at
    // grid row 2 in the tests below. dataRowCount() leaves the header out.
    const CGridModel *grid = form.gridView()->grid();
    QStringList headers;
    for (int column = 0; column < grid->columnCount(); ++column)
        headers << grid->cellText(0, column);
    QCOMPARE(headers, QStringList({"Id", "Name", "Surname", "Category", "Mails", "Phones",
                                   "Addresses", "Observations"}));
    // The Id column stays in the model, as the first cell of each row, but takes no width on
    // screen.
    QCOMPARE(form.gridView()->columnWidth(0), 0);
    // The picker offers the contact groups only, and starts empty.
    QVERIFY(form.categoryPicker()->text().isEmpty());
    // Children stand in parentheses after their parent: Clients(2) under Work(1), then Workshop(3)
    // and Home(4). Group 5 is absent because its TYPE is 2.
    QCOMPARE(treeShape(form.categoryPicker()->tree()), QStringLiteral("1(2),3,4"));
}

// The values are chosen to be awkward: a non-ASCII letter, apostrophes that would end an SQL
// literal if they were pasted in unescaped, and line breaks. They must come back unchanged from
// the table and from the grid.
void TestContactsForm::addAContactWithEveryField()
{
    m_screen->file.exec(kContacts);
    CFrmContacts &form = openForm();
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmContactInfo>([](CFrmContactInfo &editor) {
        QCOMPARE(editor.windowTitle(), QStringLiteral("Contact Information"));
        QVERIFY(field<CTreePicker>(editor, "category")->text().isEmpty());
        field<QLineEdit>(editor, "name")->setText(QStringLiteral("Seán"));
        field<QLineEdit>(editor, "surname")->setText("O'Hara");
        field<CTreePicker>(editor, "category")->selectItemById(2);
        field<QPlainTextEdit>(editor, "phones")->setPlainText("555-0100\n555-0101");
        field<QPlainTextEdit>(editor, "address")->setPlainText("1 Quay St\nGalway");
        field<QLineEdit>(editor, "mails")->setText("sean@example.org");
        field<QPlainTextEdit>(editor, "observations")->setPlainText("'quoted'");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // With name and category both filled in, OK saves without a message box.
    QVERIFY(answers.asked().isEmpty());
    // kContacts uses ids 1 to 4, so the new contact is 5.
    QCOMPARE(storedRows(QString::fromLatin1(kStoredContacts) + " WHERE ID = 5"),
             QString::fromUtf8(
                 "5|2|Seán|O'Hara|555-0100\n555-0101|1 Quay St\nGalway|'quoted'|sean@example.org"));
    const CGridModel *grid = form.gridView()->grid();
    // The category cell holds the full path, "Work\Clients", although the editor and the picker
    // show just "Clients" for the same group.
    QCOMPARE(
        grid->rowCells(5),
        QStringList({"5", QString::fromUtf8("Seán"), "O'Hara", "Work\\Clients", "sean@example.org",
                     "555-0100\n555-0101", "1 Quay St\nGalway", "'quoted'"}));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,3,4,5"));
    QCOMPARE(counts().last(), 5);
    // focusRow() is a grid row, not an id; the two agree here because the contacts lie in id order
    // from row 1.
    QCOMPARE(form.gridView()->focusRow(), 5);

    // Lower case finds "O'Hara", and the apostrophe is matched as ordinary text.
    form.searchField()->setText("o'hara");
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("5"));
}

// Group 0 means that no group is picked, and "shown" lists the visible ids joined by commas.
// Contact 4 sits in group 99, which does not exist, so it can appear only while no group is
// picked.
void TestContactsForm::filters_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("shown");
    QTest::newRow("everyone") << 0 << ""
                              << "1,2,3,4";
    // "Work" is also the start of "Workshop". Contact 2 belongs here through Clients, whose PARENT
    // is 1; contact 3 would slip in if paths were compared as bare prefixes.
    QTest::newRow("Work holds Clients, not Workshop") << 1 << ""
                                                      << "1,2";
    QTest::newRow("Work\\Clients") << 2 << ""
                                   << "2";
    QTest::newRow("Workshop") << 3 << ""
                              << "3";
    QTest::newRow("phones") << 0 << "555"
                            << "1";
    // Contact 3 is in Workshop and its category cell says so, yet the search finds nothing.
    QTest::newRow("the category cell is not searched") << 0 << "workshop"
                                                       << "";
    // Bob matches through "met at Work". Ann, whose group is Work, must not.
    QTest::newRow("observations, any case") << 0 << "WORK"
                                            << "2";
    // Work leaves contacts 1 and 2, and "main" then keeps Bob for his address, "Main St".
    QTest::newRow("group and search together") << 1 << "main"
                                               << "2";
    QTest::newRow("mails") << 0 << "example"
                           << "1";
}

void TestContactsForm::filters()
{
    QFETCH(int, group);
    QFETCH(QString, search);
    QFETCH(QString, shown);
    m_screen->file.exec(kContacts);
    CFrmContacts &form = openForm();
    if (group != 0)
        form.categoryPicker()->selectItemById(group);
    form.searchField()->setText(search);
    QCOMPARE(shownIds(form.gridView()), shown);
    // Ids are counted by their commas: "1,2" has one comma and gives 2. An empty string has none
    // and would give 1, hence the separate case.
    const int count = shown.isEmpty() ? 0 : int(shown.count(u',')) + 1;
    QCOMPARE(counts().last(), count);
    QCOMPARE(button("delete")->isVisible(), count > 0);
}

// A contact saved outside the picked group is stored and enters the grid, but the filter keeps
// hiding it.
void TestContactsForm::contactAddedInAnotherGroupStaysHidden()
{
    m_screen->file.exec(kContacts);
    CFrmContacts &form = openForm();
    form.categoryPicker()->selectItemById(2);
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("2"));
    whenDialogOpens<CFrmContactInfo>([](CFrmContactInfo &editor) {
        auto *category = field<CTreePicker>(editor, "category");
        // A new contact starts in the group the list is filtered by. With no group picked the
        // editor starts empty, as addAContactWithEveryField checks.
        QCOMPARE(category->text(), QStringLiteral("Clients"));
        category->selectItemById(4);
        field<QLineEdit>(editor, "name")->setText("Eve");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT CATEGORY, NAME FROM CONTACTS WHERE ID = 5"),
             QStringLiteral("4|Eve"));
    // dataRowCount() includes rows the filter hides: five contacts are loaded while one is shown.
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 5);
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("2"));
    QCOMPARE(counts().last(), 1);
    // The focus stays on Bob's row, since the new row 5 is not visible.
    QCOMPARE(form.gridView()->focusRow(), 2);
}

// The name is checked before the category, one message at a time, and each refusal leaves the
// editor open with the focus in the field at fault.
void TestContactsForm::checksInTheirOrder()
{
    CFrmContacts &form = openForm();
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmContactInfo>([&answers](CFrmContactInfo &editor) {
        // The editor opens with the focus in its first field, not on "&OK".
        QCOMPARE(editor.focusWidget(), field<QLineEdit>(editor, "name"));
        clickButton(editor, "ok");
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.lastMessage(), QStringLiteral("The name is missing"));
        QCOMPARE(editor.focusWidget(), field<QLineEdit>(editor, "name"));
        field<QLineEdit>(editor, "name")->setText("Ann");
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(), QStringLiteral("The category is missing"));
        // Kind 0 is the plain message; the delete questions in the tests below are expected to
        // have kind 1.
        QCOMPARE(answers.asked().last().kind, 0);
        auto *category = field<CTreePicker>(editor, "category");
        // The picker passes its focus to a proxy widget, so the dialog reports the proxy and not
        // the picker.
        QCOMPARE(editor.focusWidget(), category->focusProxy());
        QVERIFY(editor.isVisible());
        // A refused OK does not close the editor, so the steps have to leave it through Cancel.
        clickButton(editor, "cancel");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT COUNT(*) FROM CONTACTS"), QStringLiteral("0"));
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 0);
}

void TestContactsForm::modifyAndDelete()
{
    m_screen->file.exec(kContacts);
    CFrmContacts &form = openForm();
    form.gridView()->selectGridRow(2);
    whenDialogOpens<CFrmContactInfo>([](CFrmContactInfo &editor) {
        QCOMPARE(field<QLineEdit>(editor, "name")->text(), QStringLiteral("Bob"));
        QCOMPARE(field<CTreePicker>(editor, "category")->text(), QStringLiteral("Clients"));
        QCOMPARE(field<QPlainTextEdit>(editor, "address")->toPlainText(),
                 QStringLiteral("Main St"));
        field<CTreePicker>(editor, "category")->selectItemById(3);
        field<QLineEdit>(editor, "surname")->setText("Jones-Smith");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    // Phone and mails are empty, hence the double bar and the bar at the end. Fields the steps did
    // not touch keep their values.
    QCOMPARE(storedRows(QString::fromLatin1(kStoredContacts) + " WHERE ID = 2"),
             QStringLiteral("2|3|Bob|Jones-Smith||Main St|met at Work|"));
    // mid(1, 3) skips the Id and takes name, surname and category. Workshop has no parent, so its
    // path is the bare name.
    QCOMPARE(form.gridView()->grid()->rowCells(2).mid(1, 3),
             QStringList({"Bob", "Jones-Smith", "Workshop"}));

    form.gridView()->selectGridRow(2);
    {
        // Answer 2 refuses and answer 1 accepts. The block ends this object before the next
        // MessageBoxAnswers is created.
        MessageBoxAnswers refuse({2});
        QTest::mouseClick(button("delete"), Qt::LeftButton);
        QCOMPARE(refuse.lastMessage(), QStringLiteral("Confirm delete of selected contact?"));
        QCOMPARE(refuse.asked().last().kind, 1);
    }
    QCOMPARE(storedRows("SELECT COUNT(*) FROM CONTACTS"), QStringLiteral("4"));
    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT ID FROM CONTACTS"), QStringLiteral("1;3;4"));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,3,4"));
    QCOMPARE(counts().last(), 3);
    // Bob was on row 2; once he is gone the focus is on row 1, the contact before him.
    QCOMPARE(form.gridView()->focusRow(), 1);
}

// A contact with tasks gets a longer question that gives the full name and the number of tasks,
// here two because both rows have ALLOCATEDTO 1.
void TestContactsForm::deletingAContactWithTasksNamesThem()
{
    m_screen->file.exec(kContacts);
    m_screen->file.exec({"INSERT INTO TASKDATA (ID, NAME, ALLOCATEDTO) VALUES (1, 'Call', 1)",
                         "INSERT INTO TASKDATA (ID, NAME, ALLOCATEDTO) VALUES (2, 'Visit', 1)"});
    CFrmContacts &form = openForm();
    form.gridView()->selectGridRow(1);
    const QString question = QStringLiteral(
        "Ann Smith has 2 tasks allocated; they will be allocated to nobody. Delete it anyway?");
    {
        MessageBoxAnswers refuse({2});
        QTest::mouseClick(button("delete"), Qt::LeftButton);
        QCOMPARE(refuse.lastMessage(), question);
        QCOMPARE(refuse.asked().last().caption, QStringLiteral("Confirm?"));
        QCOMPARE(refuse.asked().last().kind, 1);
    }
    QCOMPARE(storedRows("SELECT COUNT(*) FROM CONTACTS"), QStringLiteral("4"));
    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(accept.lastMessage(), question);
    QCOMPARE(storedRows("SELECT ID FROM CONTACTS"), QStringLiteral("2;3;4"));
    // The task rows are not rewritten: both still hold 1, an id that no contact has any more.
    QCOMPARE(storedRows("SELECT ALLOCATEDTO FROM TASKDATA"), QStringLiteral("1;1"));
}

void TestContactsForm::searchButtonChoosesTheGroup()
{
    m_screen->file.exec(kContacts);
    CFrmContacts &form = openForm();
    // The search button is a child of the picker, not a named field of the form, so it is looked
    // up there.
    auto *searchButton = form.categoryPicker()->findChild<QToolButton *>("pickerSearch");
    QVERIFY(searchButton->isVisible());
    whenDialogOpens<CFrmCatSearch>([](CFrmCatSearch &search) {
        // The contact groups, with their paths.
        QCOMPARE(search.gridView()->grid()->dataRowCount(), 4);
        search.searchField()->setText("clients");
        QCOMPARE(shownIds(search.gridView()), QStringLiteral("2"));
        // Rows keep their grid number under a filter: Clients is row 2 even while it is the one
        // row shown.
        search.gridView()->selectGridRow(2);
        search.accept();
    });
    QTest::mouseClick(searchButton, Qt::LeftButton);
    QCOMPARE(form.categoryPicker()->text(), QStringLiteral("Clients"));
    // A group chosen through the dialog filters the list just as one picked in the tree does.
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("2"));
    QCOMPARE(counts().last(), 1);
}

// Changes to the filter controls while the editor is open are kept but not applied.
void TestContactsForm::noFilteringWhileTheEditorIsOpen()
{
    m_screen->file.exec(kContacts);
    CFrmContacts &form = openForm();
    whenDialogOpens<CFrmContactInfo>([&form](CFrmContactInfo &editor) {
        form.searchField()->setText("555");
        form.categoryPicker()->selectItemById(3);
        // Either change alone would shorten the list: "555" to contact 1, Workshop to contact 3.
        QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,3,4"));
        clickButton(editor, "cancel");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // The next change filters by everything the controls hold.
    form.searchField()->setText("Young");
    // Cy Young is in Workshop, so contact 3 meets both the new text and the group picked while the
    // editor was open.
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("3"));
}

// The class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestContactsForm)
#include "test_contactsform.moc"
