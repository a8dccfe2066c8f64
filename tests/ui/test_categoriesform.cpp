/*
 * Drives the screen for contact, note and calendar groups, with its list, tree and editor dialog,
 * and checks that the grid, the tree, the stored rows and the reported counts agree. All three
 * kinds live in the same table and differ by TYPE, so several tests run once per kind from a
 * shared set of data rows. A test first inserts its groups, then opens the form for one kind, and
 * registers a dialog handler before clicking the button that opens the dialog.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "data/appvalues.h"
#include "messageboxanswers.h"
#include "organizer/categoryrecord.h"
#include "organizer/ui/frmcontactscatdata.h"
#include "organizer/ui/frmcontactstree.h"
#include "screentest.h"
#include "shell/hotkeyfield.h"
#include "shell/printpreview.h"
#include "shell/treepicker.h"

namespace {

// Rows "id,parent,type,description[,observations]" of CONTACTSCAT.
QStringList categoryRows(const QStringList &rows)
{
    QStringList statements;
    for (const QString &row : rows) {
        // Commas separate the parts, so a description or observation cannot contain one, nor an
        // apostrophe, because the text goes into the SQL as it is.
        const QStringList f = row.split(u',');
        // The first four parts are required. The fifth may be left out, as value(4) then gives an
        // empty string. Both shortcut columns are 0, meaning no shortcut.
        statements << QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, TYPE, DESCRIPTION, "
                                     "SHORTCUT1, SHORTCUT2, OBSERVATIONS) "
                                     "VALUES (%1, %2, %3, '%4', 0, 0, '%5')")
                          .arg(f[0], f[1], f[2], f[3], f.value(4));
    }
    return statements;
}

// Top A(1) > Left(2) > Leaf(4), Top A > Right(3); Top B(5) and Other(6) at the top; all of
// `kind`; the observations of both tops read "kept".
QStringList branchOfFour(int kind)
{
    const QString k = QString::number(kind);
    return categoryRows({"1,0," + k + ",Top A,kept", "2,1," + k + ",Left", "3,1," + k + ",Right",
                         "4,2," + k + ",Leaf", "5,0," + k + ",Top B,kept", "6,0," + k + ",Other"});
}

// Serves three tests. Only addAtTheTopAndBelow fetches the picture and the caption; the other two
// read just the kind.
void addKinds()
{
    QTest::addColumn<int>("kind");
    // The picture of a group without children depends on its kind, while a group with children
    // gets picture 10 in all of them.
    QTest::addColumn<int>("leafPicture");
    QTest::addColumn<QString>("caption");
    QTest::newRow("contact groups") << 1 << 24 << "Contacts Category Information";
    QTest::newRow("note groups") << 2 << 32 << "Notes/Files Category Information";
    QTest::newRow("calendar groups") << 3 << 3 << "Notes/Files Category Information";
}

int pictureOf(const QTreeWidgetItem *item)
{
    return item->data(0, kTreePictureRole).toInt();
}

} // namespace

class TestCategoriesForm : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void emptyFileShowsNothing();
    // Qt Test finds the data for a test by the suffix "_data", so these names must follow those of
    // the tests they feed.
    void addAtTheTopAndBelow_data() { addKinds(); }
    void addAtTheTopAndBelow();
    void identifiersContinueOverAllKinds();
    void checksInTheirOrder_data() { addKinds(); }
    void checksInTheirOrder();
    void modifyRewritesTheRow();
    void search_data();
    void search();
    void deleteTakesTheBranch_data() { addKinds(); }
    void deleteTakesTheBranch();
    void printAndBack();

  private:
    // The kind decides which groups the form lists. Call this before button or grid, which both
    // look inside the open form.
    CFrmContactsTree &openForm(int kind) { return m_screen->open(kind); }
    QPushButton *button(const char *name) { return field<QPushButton>(*m_screen->form, name); }
    const CGridModel *grid() const { return m_screen->form->gridView()->grid(); }

    std::unique_ptr<ScreenFixture<CFrmContactsTree>> m_screen;
};

void TestCategoriesForm::init()
{
    App().applicationLook = 215;
    // No groups are inserted here: the empty file is a case of its own, and the first group added
    // to it must get ID 1.
    m_screen = std::make_unique<ScreenFixture<CFrmContactsTree>>();
}

void TestCategoriesForm::cleanup()
{
    m_screen.reset();
}

void TestCategoriesForm::emptyFileShowsNothing()
{
    CFrmContactsTree &form = openForm(ContactGroups);
    // An empty list is reported as well: the host must receive a 0, not silence.
    QCOMPARE(m_screen->host.rowCounts.last(), 0);
    QCOMPARE(form.tree()->topLevelItemCount(), 0);
    // Without rows there is nothing to change, delete or print. "Add" is not in this list, as it
    // is the way to the first group.
    QVERIFY(button("modify")->isHidden());
    QVERIFY(button("delete")->isHidden());
    QVERIFY(button("print")->isHidden());
    QStringList headers;
    for (int column = 0; column < grid()->columnCount(); ++column)
        headers << grid()->cellText(0, column);
    QCOMPARE(headers, QStringList({"Id", "Parent", "Description", "Shortcut", "Observations"}));
    // The Id column exists, as the headings show, but takes no width.
    QCOMPARE(form.gridView()->columnWidth(0), 0);
    QCOMPARE(form.palette().color(QPalette::Window), QColor(227, 239, 255));
}

// Adds two groups through the editor, one at the top and one below it, and follows each into the
// table, the grid and the tree.
void TestCategoriesForm::addAtTheTopAndBelow()
{
    QFETCH(int, kind);
    QFETCH(int, leafPicture);
    QFETCH(QString, caption);
    CFrmContactsTree &form = openForm(kind);
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmContactsCatData>([&](CFrmContactsCatData &editor) {
        QCOMPARE(editor.windowTitle(), caption);
        auto *root = field<QCheckBox>(editor, "root");
        QVERIFY(!root->isChecked());
        // Ticking "root" settles the parent, so the picker must become disabled.
        root->setChecked(true);
        QVERIFY(!field<CTreePicker>(editor, "parent")->isEnabled());
        field<QLineEdit>(editor, "description")->setText("Family");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // Limited to the kind under test, so a group saved with the wrong TYPE would be missing from
    // the result.
    const QString rowsOfKind =
        "SELECT ID, PARENT, DESCRIPTION, SHORTCUT1, SHORTCUT2, OBSERVATIONS FROM CONTACTSCAT "
        "WHERE TYPE = " +
        QString::number(kind);
    QCOMPARE(storedRows(rowsOfKind), QStringLiteral("1|0|Family|0|0|"));
    QCOMPARE(grid()->rowCells(1), QStringList({"1", "", "Family", "", ""}));
    QCOMPARE(treeShape(form.tree()), QStringLiteral("1"));
    QCOMPARE(pictureOf(form.tree()->topLevelItem(0)), leafPicture);
    QCOMPARE(m_screen->host.rowCounts.last(), 1);

    // The group selected in the tree is the proposed parent; the former leaf becomes a folder.
    QCOMPARE(currentTreeId(form.tree()), 1);
    whenDialogOpens<CFrmContactsCatData>([](CFrmContactsCatData &editor) {
        QCOMPARE(field<CTreePicker>(editor, "parent")->text(), QStringLiteral("Family"));
        // The apostrophe and, below, the line break must reach the table unchanged.
        field<QLineEdit>(editor, "description")->setText("Friends' club");
        QTest::keyClick(field<CHotKeyField>(editor, "shortcut"), Qt::Key_F5, Qt::ControlModifier);
        field<QPlainTextEdit>(editor, "observations")->setPlainText("first line\nsecond line");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QVERIFY(answers.asked().isEmpty());
    // The pressed Ctrl+F5 is stored in two numbers, 116 for the key and 2 for Ctrl. The parent 1
    // comes from the proposed group, which the handler left alone.
    QCOMPARE(storedRows(rowsOfKind + " AND ID = 2"),
             QStringLiteral("2|1|Friends' club|116|2|first line\nsecond line"));
    QCOMPARE(grid()->rowCells(2),
             QStringList({"2", "Family", "Friends' club", "Ctrl + F5", "first line\nsecond line"}));
    QCOMPARE(treeShape(form.tree()), QStringLiteral("1(2)"));
    QTreeWidgetItem *family = form.tree()->topLevelItem(0);
    // Family had the leaf picture before; the new child turns it into a folder and opens it.
    QCOMPARE(pictureOf(family), 10);
    QVERIFY(family->isExpanded());
    QCOMPARE(pictureOf(family->child(0)), leafPicture);
    QCOMPARE(m_screen->host.rowCounts.last(), 2);
}

// The IDs 1 to 4 belong to contact and note groups, so the first calendar group must become 5.
// Counting within its own kind would give 1, an ID already in use.
void TestCategoriesForm::identifiersContinueOverAllKinds()
{
    m_screen->file.exec(
        categoryRows({"1,0,1,Family", "2,0,1,Work", "3,2,1,Clients", "4,0,2,Recipes"}));
    CFrmContactsTree &form = openForm(CalendarGroups);
    // The form opens for calendar groups and must show none of the four others.
    QCOMPARE(grid()->dataRowCount(), 0);
    whenDialogOpens<CFrmContactsCatData>([](CFrmContactsCatData &editor) {
        // Only the calendar groups are offered as parents.
        QCOMPARE(field<CTreePicker>(editor, "parent")->tree()->topLevelItemCount(), 0);
        field<QCheckBox>(editor, "root")->setChecked(true);
        field<QLineEdit>(editor, "description")->setText("Projects");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // TYPE 3 comes from the kind the form was opened with; the handler enters no kind.
    QCOMPARE(storedRows("SELECT ID, TYPE FROM CONTACTSCAT WHERE DESCRIPTION = 'Projects'"),
             QStringLiteral("5|3"));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("5"));
}

// Opens Top A for change and mends one complaint at a time, which fixes the order of the checks:
// parent first, then description, then shortcut.
void TestCategoriesForm::checksInTheirOrder()
{
    QFETCH(int, kind);
    m_screen->file.exec(branchOfFour(kind));
    // Gives Other a shortcut for Top A to collide with later.
    m_screen->file.exec({"UPDATE CONTACTSCAT SET SHORTCUT1 = 71, SHORTCUT2 = 2 WHERE ID = 6"});
    CFrmContactsTree &form = openForm(kind);
    const QString before = storedRows("SELECT * FROM CONTACTSCAT");
    MessageBoxAnswers answers;
    form.gridView()->selectGridRow(1);
    whenDialogOpens<CFrmContactsCatData>([&answers](CFrmContactsCatData &editor) {
        auto *root = field<QCheckBox>(editor, "root");
        auto *parent = field<CTreePicker>(editor, "parent");
        auto *description = field<QLineEdit>(editor, "description");
        QVERIFY(root->isChecked());
        QVERIFY(parent->text().isEmpty());
        QCOMPARE(description->text(), QStringLiteral("Top A"));
        // Top A has no parent, so removing the tick leaves the parent missing.
        root->setChecked(false);
        // Cleared from the start, yet the first three messages concern the parent, which shows
        // that the description is checked later.
        description->clear();
        const QList<std::pair<int, QString>> steps{
            {0, "The parent is missing"},
            {1, "The parent cannot be the same item"},
            {4, "The parent cannot be below the item itself"},
        };
        for (const auto &[choice, message] : steps) {
            // A choice of 0 leaves the picker empty for the first message. Group 4 lies below Top
            // A through Left, so the check must look further than the direct children.
            if (choice != 0)
                parent->selectItemById(choice);
            clickButton(editor, "ok");
            QCOMPARE(answers.lastMessage(), message);
            QCOMPARE(answers.asked().last().kind, 0);
            QCOMPARE(editor.focusWidget(), parent->focusProxy());
        }
        parent->selectItemById(5);
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(), QStringLiteral("The description is missing"));
        QCOMPARE(editor.focusWidget(), description);
        QVERIFY(editor.isVisible());
        // Keeping its own old description raises no complaint; the next message is about the
        // shortcut.
        description->setText("Top A");
        auto *shortcut = field<CHotKeyField>(editor, "shortcut");
        // Key and modifier both equal those of Other. Later only the key changes, from 71 to 72,
        // and that is enough to be accepted.
        shortcut->setHotKey({71, 2});
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(), QStringLiteral("The shortcut is already used by Other"));
        QCOMPARE(editor.focusWidget(), shortcut);
        shortcut->setHotKey({72, 2});
        clickButton(editor, "ok");
        QVERIFY(!editor.isVisible());
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    // Three messages for the parent, one for the description and one for the shortcut; the last
    // click saves without any.
    QCOMPARE(answers.asked().size(), 5);
    QCOMPARE(storedRows("SELECT SHORTCUT1, SHORTCUT2 FROM CONTACTSCAT WHERE ID = 1"),
             QStringLiteral("72|2"));
    QVERIFY(storedRows("SELECT * FROM CONTACTSCAT") != before);
    QCOMPARE(storedRows("SELECT PARENT FROM CONTACTSCAT WHERE ID = 1"), QStringLiteral("5"));
    QCOMPARE(grid()->cellText(1, 1), QStringLiteral("Top B"));
    // The whole branch moves with its top: Left, Leaf and Right are still below Top A, which is
    // now below Top B.
    QCOMPARE(treeShape(form.tree()), QStringLiteral("5(1(2(4),3)),6"));
}

void TestCategoriesForm::modifyRewritesTheRow()
{
    m_screen->file.exec(branchOfFour(NoteGroups));
    CFrmContactsTree &form = openForm(NoteGroups);
    form.gridView()->selectGridRow(2);
    // Selecting a row in the list selects the same group in the tree.
    QCOMPARE(currentTreeId(form.tree()), 2);
    whenDialogOpens<CFrmContactsCatData>([](CFrmContactsCatData &editor) {
        QCOMPARE(field<CTreePicker>(editor, "parent")->text(), QStringLiteral("Top A"));
        field<QLineEdit>(editor, "description")->setText("Left side");
        QTest::keyClick(field<CHotKeyField>(editor, "shortcut"), Qt::Key_L,
                        Qt::ControlModifier | Qt::ShiftModifier);
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    // Ctrl with Shift is stored as 3, where Ctrl alone gives 2. Parent and type must be the same
    // as before the change.
    QCOMPARE(storedRows("SELECT PARENT, DESCRIPTION, SHORTCUT1, SHORTCUT2, TYPE FROM CONTACTSCAT "
                        "WHERE ID = 2"),
             QStringLiteral("1|Left side|76|3|2"));
    // A shortcut with Shift shows no modifiers.
    QCOMPARE(grid()->rowCells(2), QStringList({"2", "Top A", "Left side", "L", ""}));
    QCOMPARE(form.tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Left side"));
    QCOMPARE(m_screen->host.rowCounts.last(), 6);

    // "&Cancel" changes nothing.
    const QString before = storedRows("SELECT * FROM CONTACTSCAT");
    whenDialogOpens<CFrmContactsCatData>([](CFrmContactsCatData &editor) {
        // Something has to be typed before cancelling, or an unwanted save would leave no trace.
        field<QLineEdit>(editor, "description")->setText("Gone");
        clickButton(editor, "cancel");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT * FROM CONTACTSCAT"), before);
}

void TestCategoriesForm::search_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("shown");
    // The first group matches by its description "Family", the second only by its observations
    // "family trips".
    QTest::newRow("description or observations, any case") << "FAM"
                                                           << "1,2";
    QTest::newRow("parent cell") << "famil"
                                 << "1,2";
    // "12" occurs nowhere but as the ID of Office, so any hit would come from that column.
    QTest::newRow("the Id column is not searched") << "12"
                                                   << "";
    QTest::newRow("empty shows all") << ""
                                     << "1,2,12";
}

void TestCategoriesForm::search()
{
    QFETCH(QString, search);
    QFETCH(QString, shown);
    m_screen->file.exec(
        categoryRows({"1,0,1,Family", "2,0,1,Trips,family trips", "12,0,1,Office"}));
    CFrmContactsTree &form = openForm(ContactGroups);
    form.searchField()->setText(search);
    QCOMPARE(shownIds(form.gridView()), shown);
    // The number of commas plus one; without the test for an empty list, no hits would count as
    // one.
    const int count = shown.isEmpty() ? 0 : int(shown.count(u',')) + 1;
    QCOMPARE(m_screen->host.rowCounts.last(), count);
    QCOMPARE(button("modify")->isVisible(), count > 0);
    QCOMPARE(button("print")->isVisible(), count > 0);
}

// Refuses two deletes to read their questions, then accepts the second and checks what is left in
// the tables, the tree and the filtered list.
void TestCategoriesForm::deleteTakesTheBranch()
{
    QFETCH(int, kind);
    m_screen->file.exec(branchOfFour(kind));
    // The contact sits in Leaf, the deepest group, so the question about Top A counts it only if
    // the whole branch is searched.
    m_screen->file.exec({"INSERT INTO CONTACTS (ID, CATEGORY, NAME) VALUES (1, 4, 'Ann')"});
    CFrmContactsTree &form = openForm(kind);
    // Only the two tops have this word, so the three groups below Top A are hidden by the search
    // when they are deleted.
    form.searchField()->setText("kept");
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,5"));
    // Top B stands alone; Top A takes three groups and the contact filed below them.
    const struct
    {
        int row;
        const char *question;
    } asks[] = {
        {5, "Confirm delete of selected contact group?"},
        {1, "Top A and its 3 sub-categories hold 1 contact; it will show no category. Delete them "
            "anyway?"},
    };
    // Top A must come last: its row stays selected after the refusal, and the accepted delete
    // below acts on that selection.
    for (const auto &ask : asks) {
        form.gridView()->selectGridRow(ask.row);
        // Answer 2 refuses and 1 accepts. Each round has its own object, so lastMessage belongs to
        // the row just asked about.
        MessageBoxAnswers refuse({2});
        QTest::mouseClick(button("delete"), Qt::LeftButton);
        QCOMPARE(refuse.lastMessage(), QString::fromUtf8(ask.question));
        QCOMPARE(refuse.asked().last().caption, QStringLiteral("Confirm?"));
        QCOMPARE(refuse.asked().last().kind, 1);
    }
    QCOMPARE(storedRows("SELECT COUNT(*) FROM CONTACTSCAT"), QStringLiteral("6"));

    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT ID FROM CONTACTSCAT"), QStringLiteral("5;6"));
    // The contact stays and keeps the number of the deleted group, in line with the question's "it
    // will show no category".
    QCOMPARE(storedRows("SELECT CATEGORY FROM CONTACTS"), QStringLiteral("4"));
    QCOMPARE(treeShape(form.tree()), QStringLiteral("5,6"));
    // The search still narrows the list that was read again.
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("5"));
    QCOMPARE(m_screen->host.rowCounts.last(), 1);
    // Row 1 of the new list is Top B, and the tree selection has followed to ID 5.
    QCOMPARE(form.gridView()->focusRow(), 1);
    QCOMPARE(currentTreeId(form.tree()), 5);
    form.searchField()->clear();
    // Other was only hidden by the search and returns; the four deleted groups do not.
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("5,6"));
}

void TestCategoriesForm::printAndBack()
{
    m_screen->file.exec(branchOfFour(ContactGroups));
    CFrmContactsTree &form = openForm(ContactGroups);
    // Leaves the two tops in the list, so the final count of 2 instead of 6 shows that the search
    // survives the preview.
    form.searchField()->setText("kept");
    QTest::mouseClick(button("print"), Qt::LeftButton);
    auto *preview = qobject_cast<CViewPrintPreview *>(m_screen->host.cover.data());
    QVERIFY(preview);
    QVERIFY(form.isHidden());
    preview->closePreview();
    QVERIFY(form.isVisible());
    QCOMPARE(m_screen->host.rowCounts.last(), 2);
}

// Provides main with a QApplication for the widgets. The moc file is included below because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCategoriesForm)
#include "test_categoriesform.moc"
