/*
 * Drives the notes screen through its own widgets and checks what reaches the NOTES table, the
 * grid, the host's row count and the message boxes. A new ScreenFixture, already holding the
 * groups, is built for each test; a test adds its notes if it needs them, then opens the form. The
 * editor is a dialog that holds up the click which opens it, so the code that fills it in is
 * registered with whenDialogOpens before that click. The search and delete tests work on two
 * stored notes, the others start from an empty table.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "data/appvalues.h"
#include "messageboxanswers.h"
#include "organizer/ui/frmnotes.h"
#include "organizer/ui/frmnotesdata.h"
#include "screentest.h"
#include "shell/treepicker.h"

namespace {

// Note groups Music(1) > Discs(2), Web(3); a contact group Family(4).
const QStringList kGroups{
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (1, 0, 'Music', 2)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (2, 1, 'Discs', 2)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (3, 0, 'Web', 2)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (4, 0, 'Family', 1)",
};

// Kept apart from the groups because two tests need NOTES empty: one expects the new notes to get
// IDs 1 and 2, the other counts 0 rows. Note 1 lies in Discs and so also below Music; note 2 lies
// in Web.
const QStringList kNotes{
    "INSERT INTO NOTES (ID, CATEGORY, NAME, OBSERVATIONS) VALUES (1, 2, 'Jazz', 'Kind of Blue')",
    "INSERT INTO NOTES (ID, CATEGORY, NAME, OBSERVATIONS) VALUES (2, 3, 'Links', 'example.org')",
};

// Writes a note in the editor that "&Add" opens.
void writeNote(const QString &name, int group, const QString &text)
{
    // This just registers the handler, so the click on "add" must follow. The arguments are
    // captured by value because the handler runs after writeNote has returned, when its references
    // may be gone.
    whenDialogOpens<CFrmNotesData>([name, group, text](CFrmNotesData &editor) {
        QCOMPARE(editor.windowTitle(), QStringLiteral("Note Information"));
        field<QLineEdit>(editor, "name")->setText(name);
        field<CTreePicker>(editor, "category")->selectItemById(group);
        field<QPlainTextEdit>(editor, "observations")->setPlainText(text);
        clickButton(editor, "ok");
    });
}

} // namespace

class TestNotesForm : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void notesKeepTheirLines();
    void categoryIsRequired();
    void search_data();
    void search();
    void deletingTheOnlyShownNote();

  private:
    CFrmNotes &openForm() { return m_screen->open(); }
    // Looks inside the open form, so openForm must have run first.
    QPushButton *button(const char *name) { return field<QPushButton>(*m_screen->form, name); }

    std::unique_ptr<ScreenFixture<CFrmNotes>> m_screen;
};

void TestNotesForm::init()
{
    // The look is a setting of the whole process, so it is set before any widget of the test is
    // built.
    App().applicationLook = 215;
    m_screen = std::make_unique<ScreenFixture<CFrmNotes>>();
    m_screen->file.exec(kGroups);
}

void TestNotesForm::cleanup()
{
    // Qt Test runs this after a failed test too, so the next one starts without leftover notes.
    m_screen.reset();
}

void TestNotesForm::notesKeepTheirLines()
{
    CFrmNotes &form = openForm();
    // Discs is nested in Music, and Family is absent because its TYPE is 1.
    QCOMPARE(treeShape(form.categoryPicker()->tree()), QStringLiteral("1(2),3"));
    MessageBoxAnswers answers;
    // Enter and Ctrl + Enter both start a new line.
    whenDialogOpens<CFrmNotesData>([](CFrmNotesData &editor) {
        field<QLineEdit>(editor, "name")->setText("Records");
        field<CTreePicker>(editor, "category")->selectItemById(2);
        auto *text = field<QPlainTextEdit>(editor, "observations");
        QTest::keyClicks(text, "Blue Train");
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(text, "Giant Steps");
        QTest::keyClick(text, Qt::Key_Return);
        // The leading apostrophe would end an SQL string literal if the text were pasted unescaped
        // into a statement.
        QTest::keyClicks(text, "'Round Midnight");
        // Had either Return key pressed the default button, the editor would be closed by now.
        QVERIFY(editor.isVisible());
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // A note without text is accepted: its last column is empty in the stored row and in the grid.
    writeNote("Empty", 3, QString());
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QVERIFY(answers.asked().isEmpty());
    QCOMPARE(storedRows("SELECT ID, CATEGORY, NAME, OBSERVATIONS FROM NOTES"),
             QStringLiteral("1|2|Records|Blue Train\nGiant Steps\n'Round Midnight;2|3|Empty|"));
    const CGridModel *grid = form.gridView()->grid();
    // The table stores category 2; the grid spells it out as the path from Music down to Discs.
    // Data rows count from 1.
    QCOMPARE(grid->rowCells(1), QStringList({"1", "Records", "Music\\Discs",
                                             "Blue Train\nGiant Steps\n'Round Midnight"}));
    QCOMPARE(grid->rowCells(2), QStringList({"2", "Empty", "Web", ""}));
    QCOMPARE(m_screen->host.rowCounts.last(), 2);

    // The editor shows the text with its line breaks, and the chosen group is proposed.
    form.categoryPicker()->selectItemById(1);
    // With Music chosen, row 1 is still Records, because its group Discs lies below Music. Modify
    // must then show the note's own group, not the one chosen in the form.
    form.gridView()->selectGridRow(1);
    whenDialogOpens<CFrmNotesData>([](CFrmNotesData &editor) {
        QCOMPARE(field<QPlainTextEdit>(editor, "observations")->document()->lineCount(), 3);
        QCOMPARE(field<CTreePicker>(editor, "category")->text(), QStringLiteral("Discs"));
        clickButton(editor, "cancel");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    whenDialogOpens<CFrmNotesData>([](CFrmNotesData &editor) {
        // A new note takes the form's chosen group instead.
        QCOMPARE(field<CTreePicker>(editor, "category")->text(), QStringLiteral("Music"));
        clickButton(editor, "cancel");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
}

void TestNotesForm::categoryIsRequired()
{
    openForm();
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmNotesData>([&answers](CFrmNotesData &editor) {
        field<QLineEdit>(editor, "name")->setText("Links");
        clickButton(editor, "ok");
        // The message box has been answered by the time the click returns, so its text can be read
        // while the editor is still open.
        QCOMPARE(answers.lastMessage(), QStringLiteral("The category is missing"));
        // The picker passes its focus on to a widget inside it, so the comparison is with its
        // focus proxy.
        QCOMPARE(editor.focusWidget(), field<CTreePicker>(editor, "category")->focusProxy());
        QVERIFY(editor.isVisible());
        field<QLineEdit>(editor, "name")->clear();
        clickButton(editor, "ok");
        // Both fields are empty here and the name is reported, so the name is checked before the
        // category.
        QCOMPARE(answers.lastMessage(), QStringLiteral("The name is missing"));
        clickButton(editor, "cancel");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT COUNT(*) FROM NOTES"), QStringLiteral("0"));
}

void TestNotesForm::search_data()
{
    // Group 0 stands for no group filter, and "shown" lists the IDs of the rows left.
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in the text") << 0 << "blue"
                                 << "1";
    QTest::newRow("in the name") << 0 << "LINK"
                                 << "2";
    // Note 1 shows "Music\Discs" in the grid, but neither its name nor its text holds the word.
    QTest::newRow("not through the category path") << 0 << "Discs"
                                                   << "";
    // No note is stored in Music itself; note 1 comes from Discs below it.
    QTest::newRow("a group holds the groups below it") << 1 << ""
                                                       << "1";
    // Note 1 has the text and note 2 has the group, so requiring both leaves nothing.
    QTest::newRow("group and text") << 3 << "blue"
                                    << "";
}

void TestNotesForm::search()
{
    QFETCH(int, group);
    QFETCH(QString, search);
    QFETCH(QString, shown);
    m_screen->file.exec(kNotes);
    CFrmNotes &form = openForm();
    if (group != 0)
        form.categoryPicker()->selectItemById(group);
    form.searchField()->setText(search);
    QCOMPARE(shownIds(form.gridView()), shown);
}

void TestNotesForm::deletingTheOnlyShownNote()
{
    m_screen->file.exec(kNotes);
    CFrmNotes &form = openForm();
    form.searchField()->setText("example");
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("2"));
    // Must exist before the click, since the question appears during it; the 1 is the answer that
    // lets the deletion go ahead.
    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(accept.lastMessage(), QStringLiteral("Confirm delete of selected note?"));
    QCOMPARE(storedRows("SELECT ID FROM NOTES"), QStringLiteral("1"));
    // Note 1 is still stored but hidden by the search, so the host is told 0, not 1.
    QCOMPARE(m_screen->host.rowCounts.last(), 0);
    // With no row shown there is nothing to act on, so these buttons go away.
    QVERIFY(button("modify")->isHidden());
    QVERIFY(button("delete")->isHidden());
    QVERIFY(button("print")->isHidden());
}

QTEST_MAIN(TestNotesForm)
#include "test_notesform.moc"
