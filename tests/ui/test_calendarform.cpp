/*
 * Drives the calendar entry panel and its editor dialog through their widgets and compares grid
 * cells, stored rows and the row counts reported to the host. Each test gets a fresh screen and a
 * fixed clock, inserts the rows it needs, opens the panel and then works its widgets. Rows go into
 * the database before the panel opens, and the handler for a dialog is registered before the click
 * that opens it, since the checks after the click expect the dialog's work to be done. Filter
 * cases are functions run by one test body.
 */
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "data/appvalues.h"
#include "data/clock.h"
#include "messageboxanswers.h"
#include "organizer/ui/frmtaskgen.h"
#include "organizer/ui/frmtasks.h"
#include "organizer/ui/frmtasksdata.h"
#include "screentest.h"
#include "shell/amountfield.h"
#include "shell/datefield.h"
#include "shell/printpreview.h"
#include "shell/treepicker.h"

namespace {

// Calendar groups Work(1) > Sub(3), Garden(2); contacts Ann Young(1), Bob Adams(2).
const QStringList kGroupsAndContacts{
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (1, 0, 'Work', 3)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (2, 0, 'Garden', 3)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (3, 1, 'Sub', 3)",
    "INSERT INTO CONTACTS (ID, NAME, SURNAME) VALUES (1, 'Ann', 'Young')",
    "INSERT INTO CONTACTS (ID, NAME, SURNAME) VALUES (2, 'Bob', 'Adams')",
};

// Build(1, project, High, done) > Walls(2, function) > Paint(3, task, today); Lawn(4, project,
// running this month). Today is 2024-05-10.
const QString kTaskColumns =
    QStringLiteral("ID, PARENT, CATEGORY, NAME, START_DATE, FINISH_DATE, PRIO, COMPLETED, "
                   "ALLOCATEDTO, DIFFICULTY, TYPE, WEIGHT, OBSERVATIONS");

// The completion values lie on both sides of the limits the filter tests set: an upper limit of
// 99.99 drops Build (100) alone, a lower limit of 50 drops Lawn (0) alone. Walls and Paint are
// filed under Sub(3), so choosing Work(1) finds them only if the groups below count too. A change
// to any value here shifts the expected identifiers in several tests.
const QStringList kTasks{
    "INSERT INTO TASKDATA (" + kTaskColumns +
        ") VALUES (1, 0, 1, 'Build', '2008-03-01 09:00', '2008-03-05 18:00', 3, 100, -1, 0, 0, "
        "0, 'big one')",
    "INSERT INTO TASKDATA (" + kTaskColumns +
        ") VALUES (2, 1, 3, 'Walls', '2008-03-02 09:00', '2008-03-03 10:00', 1, 99.99, 2, 1, 1, "
        "10, '')",
    "INSERT INTO TASKDATA (" + kTaskColumns +
        ") VALUES (3, 2, 3, 'Paint', '2024-05-10 08:30', '2024-05-10 17:00', 3, 50, 1, 2, 2, 20, "
        "'')",
    "INSERT INTO TASKDATA (" + kTaskColumns +
        ") VALUES (4, 0, 2, 'Lawn', '2024-05-01 00:00', '2024-06-01 00:00', 0, 0, -1, 0, 0, 0, "
        "'')",
};

// Reads the columns in the order they were written, so the expected strings joined with "|" follow
// kTaskColumns. That constant has to stay above this one and kTasks: within one source file such
// objects are initialized from top to bottom.
const QString kStoredTask = "SELECT " + kTaskColumns + " FROM TASKDATA";

using PanelChange = std::function<void(CFrmTasks &)>;

// Both the widget class and the object name must match, as findChild gives null otherwise and the
// callers use the pointer at once.
template <class Field> Field *panelField(CFrmTasks &panel, const char *name)
{
    return panel.findChild<Field *>(QString::fromLatin1(name));
}

// The returned function keeps the bare pointers, not copies of the text. It runs long after the
// data row was built, so the arguments must be string literals or live as long as the test
// program; the same holds for choose, pick and search.
PanelChange dates(const char *from, const char *to)
{
    return [from, to](CFrmTasks &panel) {
        panelField<CDateField>(panel, "from")->setText(QString::fromLatin1(from));
        panelField<CDateField>(panel, "to")->setText(QString::fromLatin1(to));
    };
}

// The value is the one that belongs to the entry, not its position in the list: 3 in "priority"
// finds the rows with PRIO 3, and -1 is "All".
PanelChange choose(const char *list, int value)
{
    return
        [list, value](CFrmTasks &panel) { chooseData(panelField<QComboBox>(panel, list), value); };
}

// The id is that of the database row, a group for "category" and an entry for "parent".
PanelChange pick(const char *picker, int id)
{
    return [picker, id](CFrmTasks &panel) {
        panelField<CTreePicker>(panel, picker)->selectItemById(id);
    };
}

PanelChange search(const char *text)
{
    return [text](CFrmTasks &panel) { panel.searchField()->setText(QString::fromLatin1(text)); };
}

} // namespace

// Makes the function type usable in a test data column, from which QFETCH takes it back. The macro
// specializes a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(PanelChange)

class TestCalendarForm : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test function, and for a test with data before every row,
    // with cleanup after each. A filter set by one case is therefore gone in the next.
    void init();
    void cleanup();

    void panelAndCells();
    void filters_data();
    void filters();
    void quickFilters();
    void editorStoresEveryField();
    void noContactsStoresMinusOne();
    void checksInTheirOrder();
    void parentCannotBeTheEntryOrBelowIt();
    void saveThatLeavesTheFilterLowersTheCount();
    void deleteLeavesTheEntriesBelow();
    void printAndBack();
    void restylePassesToThePanel();

  private:
    CFrmTasks &openPanel();
    // Searches the panel, so it can be used only once openPanel has set m_panel.
    QPushButton *button(const char *name) { return field<QPushButton>(*m_panel, name); }
    // The host adds a number to this list whenever the screen reports its rows; tests look at the
    // last one, whatever number of reports came before it.
    QList<int> &counts() { return m_screen->host.rowCounts; }

    std::unique_ptr<ScreenFixture<CFrmTaskGen>> m_screen;
    // Borrowed from the form in m_screen: good from openPanel until cleanup destroys the screen.
    CFrmTasks *m_panel = nullptr;
};

void TestCalendarForm::init()
{
    // Set anew each time because restylePassesToThePanel leaves 217 behind, and the blue window
    // colour it expects at first belongs to 215.
    App().applicationLook = 215;
    // Fixed before the screen exists, so nothing in it sees another day. "Today" and the cells
    // that show only a time depend on this date.
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 10), QTime(12, 0)));
    m_screen = std::make_unique<ScreenFixture<CFrmTaskGen>>();
    // Only groups and contacts are common to all tests. TASKDATA stays empty, as
    // noContactsStoresMinusOne and checksInTheirOrder count on a file without entries.
    m_screen->file.exec(kGroupsAndContacts);
}

void TestCalendarForm::cleanup()
{
    // The screen goes before the clock changes, so it never lives under a date other than the
    // fixed one.
    m_screen.reset();
    Clock::setFixedNow(QDateTime());
}

// Call it after the test's rows are inserted, since the panel lists the entries it finds on
// opening. It also sets m_panel for button, which is why checksInTheirOrder calls it and ignores
// the result.
CFrmTasks &TestCalendarForm::openPanel()
{
    m_panel = m_screen->open().panel();
    return *m_panel;
}

void TestCalendarForm::panelAndCells()
{
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    auto *tabs = m_screen->form->findChild<QTabWidget *>("tabs");
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Data View"));
    QCOMPARE(tabs->widget(0), &panel);

    // Row 0 of the grid holds the headings and the entries start at row 1, so with kTasks the row
    // number equals the ID until something is deleted.
    const CGridModel *grid = panel.gridView()->grid();
    QStringList headers;
    QList<int> hidden;
    for (int column = 0; column < grid->columnCount(); ++column) {
        headers << grid->cellText(0, column);
        if (panel.gridView()->isColumnHidden(column))
            hidden << column;
    }
    QCOMPARE(headers, QStringList({"Id", "Category", "Parent", "Name", "From", "To", "Prio", "Comp",
                                   "Type", "Observations"}));
    // Id, Category, Type and Observations are hidden but keep their text: rowCells below still
    // returns it, and the search test finds entries by the hidden kind.
    QCOMPARE(hidden, QList<int>({0, 1, 8, 9}));
    // A top-level entry has an empty parent cell, while deeper ones show the whole path, as
    // "Build\Walls" for Paint. The stored numbers appear as words: PRIO 3 is "High" and TYPE 0 is
    // "Project".
    QCOMPARE(grid->rowCells(1),
             QStringList({"1", "Work", "", "Build", "2008-03-01 09:00", "2008-03-05 18:00", "High",
                          "100.00", "Project", "big one"}));
    // Today's start and finish show their time only.
    QCOMPARE(grid->rowCells(3), QStringList({"3", "Work\\Sub", "Build\\Walls", "Paint", "08:30",
                                             "17:00", "High", "50.00", "Task", ""}));
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("1,2,3,4"));
    QCOMPARE(counts().last(), 4);
    QCOMPARE(panel.gridView()->focusRow(), 1);

    // The pickers: calendar groups with shortcuts, entries with the calendar picture.
    QCOMPARE(treeShape(panel.categoryPicker()->tree()), QStringLiteral("1(3),2"));
    auto *parent = panelField<CTreePicker>(panel, "parent");
    QCOMPARE(treeShape(parent->tree()), QStringLiteral("1(2(3)),4"));
    QCOMPARE(parent->tree()->topLevelItem(1)->data(0, kTreePictureRole).toInt(), 3);
    QCOMPARE(panelField<QComboBox>(panel, "priority")->currentText(), QStringLiteral("All"));
    // One entry more than the three kinds Project, Function and Task.
    QCOMPARE(panelField<QComboBox>(panel, "kind")->count(), 4);
    // "Today" is only preselected: all four entries were shown above, and nothing is filtered by
    // it until "selectionOk" is clicked, as quickFilters does.
    QCOMPARE(panelField<QComboBox>(panel, "selection")->currentText(), QStringLiteral("Today"));
}

// Each row pairs a change of the panel with the IDs that must remain, in grid order. Each starts
// from an unfiltered panel, so a case needing two steps has to do both itself.
void TestCalendarForm::filters_data()
{
    QTest::addColumn<PanelChange>("change");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the span inside the range")
        << dates("2008-03-01 00:00", "2008-03-31 00:00") << "1,2";
    // Build runs until 2008-03-05 but starts on 03-01, a day before the range, and goes;
    // overlapping the range is not enough. Walls starts on 03-02 at 09:00 and stays.
    QTest::newRow("a start before the range")
        << dates("2008-03-02 00:00", "2008-03-31 00:00") << "2";
    // Month 13 does not exist, so the field gives no limit, and neither does the empty end.
    QTest::newRow("an impossible date filters nothing")
        << dates("2008-13-01 00:00", "") << "1,2,3,4";
    QTest::newRow("priority High") << choose("priority", 3) << "1,3";
    // Goes through High first, so that Walls and Lawn have to come back rather than never have
    // left.
    QTest::newRow("priority All again") << PanelChange([](CFrmTasks &panel) {
        choose("priority", 3)(panel);
        choose("priority", -1)(panel);
    }) << "1,2,3,4";
    QTest::newRow("kind Function") << choose("kind", 1) << "2";
    // Walls is directly below Build and Paint below Walls; both count, Build itself does not.
    QTest::newRow("parent: the branch below, not the entry") << pick("parent", 1) << "2,3";
    QTest::newRow("category with the groups below it") << pick("category", 1) << "1,2,3";
    QTest::newRow("another category") << pick("category", 2) << "4";
    // The lower limit is included: Paint with exactly 50 stays, Lawn with 0 goes.
    QTest::newRow("completed from 50") << PanelChange([](CFrmTasks &panel) {
        panelField<CAmountField>(panel, "completedFrom")->setText("50");
    }) << "1,2,3";
    // The upper limit is included as well: Walls with exactly 99.99 stays, Build with 100 goes.
    QTest::newRow("completed up to 99.99") << PanelChange([](CFrmTasks &panel) {
        panelField<CAmountField>(panel, "completedTo")->setText("99.99");
    }) << "2,3,4";
    // Case does not matter: "walls" finds "Walls". Paint stays out although its parent path
    // contains the word.
    QTest::newRow("search the name") << search("walls") << "2";
    // "Build" also stands in the parent cells of Walls and Paint, so a search of that column would
    // give 1,2,3.
    QTest::newRow("the parent cell is not searched") << search("Build") << "1";
    QTest::newRow("the priority cell is not searched") << search("High") << "";
    QTest::newRow("the hidden kind cell is searched") << search("project") << "1,4";
    QTest::newRow("the completion cell is searched") << search("99.99") << "2";
}

// Needs no further click after the change: the filters act as soon as their fields are set.
void TestCalendarForm::filters()
{
    QFETCH(PanelChange, change);
    QFETCH(QString, shown);
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    change(panel);
    QCOMPARE(shownIds(panel.gridView()), shown);
    // Turns the ID list into a number: "2,3,4" has two commas and gives 3. An empty list has no
    // commas either, so it is handled apart or it would count as 1.
    const int count = shown.isEmpty() ? 0 : int(shown.count(u',')) + 1;
    QCOMPARE(counts().last(), count);
    QCOMPARE(button("modify")->isVisible(), count > 0);
}

void TestCalendarForm::quickFilters()
{
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    auto *selection = panelField<QComboBox>(panel, "selection");
    // Entry 1 fills the completion range with 0.00 to 99.99, which leaves the unfinished entries
    // and drops Build at 100.
    chooseData(selection, 1);
    clickButton(panel, "selectionOk");
    QCOMPARE(panelField<CAmountField>(panel, "completedFrom")->text(), QStringLiteral("0.00"));
    QCOMPARE(panelField<CAmountField>(panel, "completedTo")->text(), QStringLiteral("99.99"));
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("2,3,4"));

    // "Today" keeps the other filters; entries that started earlier go, running or not.
    chooseData(selection, 0);
    clickButton(panel, "selectionOk");
    QCOMPARE(panelField<CDateField>(panel, "from")->text(), QStringLiteral("2024-05-10 00:00"));
    // The start limit is midnight of the fixed day: Walls (2008) and Lawn (2024-05-01) begin
    // earlier, Paint begins at 08:30 that day. The completion range set before still applies.
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("3"));
    QCOMPARE(counts().last(), 1);
}

// Takes a new entry from the editor to the table, the grid and the filters, then opens it again to
// see that each stored value finds its way back into its field.
void TestCalendarForm::editorStoresEveryField()
{
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    // This choice has two effects below: the editor proposes Garden as the category, and the entry
    // saved under Sub falls outside the filter.
    panel.categoryPicker()->selectItemById(2);
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmTasksData>([](CFrmTasksData &editor) {
        QCOMPARE(editor.windowTitle(), QStringLiteral("Task information"));
        QVERIFY(!field<QCheckBox>(editor, "root")->isChecked());
        auto *parent = field<CTreePicker>(editor, "parent");
        QCOMPARE(treeShape(parent->tree()), QStringLiteral("1(2(3)),4"));
        // The editor's parent tree gives Lawn picture 32, while the panel's own tree gives the
        // same entry 3.
        QCOMPARE(parent->tree()->topLevelItem(1)->data(0, kTreePictureRole).toInt(), 32);
        auto *category = field<CTreePicker>(editor, "category");
        QCOMPARE(category->text(), QStringLiteral("Garden"));
        auto *allocated = field<QComboBox>(editor, "allocatedTo");
        QCOMPARE(allocated->count(), 2);
        // Contacts are listed by surname first, so Adams comes before Young although Ann has the
        // lower ID. Nobody is chosen at the start, hence the index -1.
        QCOMPARE(allocated->itemText(0), QStringLiteral("Adams Bob"));
        QCOMPARE(allocated->currentIndex(), -1);
        // The untouched lists stand at the entries stored as 0, which noContactsStoresMinusOne
        // confirms in the saved row.
        QCOMPARE(field<QComboBox>(editor, "priority")->currentText(), QStringLiteral("Very low"));
        QCOMPARE(field<QComboBox>(editor, "difficulty")->currentText(),
                 QStringLiteral("Very easy"));
        QCOMPARE(field<QComboBox>(editor, "kind")->currentText(), QStringLiteral("Project"));

        parent->selectItemById(4);
        category->selectItemById(3);
        field<QLineEdit>(editor, "name")->setText("Fence");
        field<CDateField>(editor, "start")->setText("2024-05-11 08:00");
        field<CDateField>(editor, "finish")->setText("2024-05-12 18:00");
        field<CAmountField>(editor, "completed")->setText("12.5");
        chooseData(field<QComboBox>(editor, "priority"), 3);
        // Index 1 is Young Ann, whose contact ID is 1; that is the 1 after 12.5 in the stored row.
        allocated->setCurrentIndex(1);
        chooseData(field<QComboBox>(editor, "difficulty"), 3);
        field<CAmountField>(editor, "weight")->setText("7.25");
        chooseData(field<QComboBox>(editor, "kind"), 2);
        field<QPlainTextEdit>(editor, "observations")->setPlainText("wood\nnails");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QVERIFY(answers.asked().isEmpty());
    // The new ID is 5, one above the highest in kTasks. The line break in the observations must
    // survive as it is.
    QCOMPARE(storedRows(kStoredTask + " WHERE ID = 5"),
             QStringLiteral("5|4|3|Fence|2024-05-11 08:00|2024-05-12 18:00|3|12.5|1|3|2|7.25|"
                            "wood\nnails"));
    // Filed under another group than the chosen one: stored, hidden, the count kept.
    QCOMPARE(panel.gridView()->grid()->rowCells(5),
             QStringList({"5", "Work\\Sub", "Lawn", "Fence", "2024-05-11 08:00", "2024-05-12 18:00",
                          "High", "12.50", "Task", "wood\nnails"}));
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("4"));
    QCOMPARE(counts().last(), 1);

    // The entry paths were read again: the new entry is below Lawn for the parent filter.
    panel.categoryPicker()->clear();
    panelField<CTreePicker>(panel, "parent")->selectItemById(4);
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("5"));

    // Reading it back puts every field where it was.
    panel.gridView()->selectGridRow(5);
    whenDialogOpens<CFrmTasksData>([](CFrmTasksData &editor) {
        QVERIFY(!field<QCheckBox>(editor, "root")->isChecked());
        QCOMPARE(field<CTreePicker>(editor, "parent")->text(), QStringLiteral("Lawn"));
        QCOMPARE(field<CTreePicker>(editor, "category")->text(), QStringLiteral("Sub"));
        QCOMPARE(field<CDateField>(editor, "start")->text(), QStringLiteral("2024-05-11 08:00"));
        QCOMPARE(field<CAmountField>(editor, "completed")->text(), QStringLiteral("12.50"));
        QCOMPARE(field<CAmountField>(editor, "weight")->text(), QStringLiteral("7.25"));
        QCOMPARE(field<QComboBox>(editor, "allocatedTo")->currentText(),
                 QStringLiteral("Young Ann"));
        QCOMPARE(field<QComboBox>(editor, "difficulty")->currentText(),
                 QStringLiteral("Difficult"));
        clickButton(editor, "cancel");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
}

void TestCalendarForm::noContactsStoresMinusOne()
{
    // Has to run before the panel opens, so that the editor finds no contact to offer.
    m_screen->file.exec({"DELETE FROM CONTACTS"});
    CFrmTasks &panel = openPanel();
    whenDialogOpens<CFrmTasksData>([](CFrmTasksData &editor) {
        QCOMPARE(field<QComboBox>(editor, "allocatedTo")->count(), 0);
        // No parent chosen and "&Root" unticked: the top level.
        field<CTreePicker>(editor, "category")->selectItemById(1);
        field<QLineEdit>(editor, "name")->setText("Plan");
        field<CDateField>(editor, "start")->setText("2024-05-10 09:00");
        // The finish lies a day before the start, and the entry is stored all the same.
        field<CDateField>(editor, "finish")->setText("2024-05-09 09:00");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // Fields left alone are stored as 0, or as -1 for the contact, and the parent 0 means top
    // level. The first entry of an empty table gets ID 1.
    QCOMPARE(storedRows(kStoredTask),
             QStringLiteral("1|0|1|Plan|2024-05-10 09:00|2024-05-09 09:00|0|0.0|-1|0|0|0.0|"));
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("1"));
    QCOMPARE(counts().last(), 1);
    QCOMPARE(panel.gridView()->focusRow(), 1);
}

// Finds the order of the editor's checks by clicking "ok" after each repair: every step mends the
// last complaint and expects the next one.
void TestCalendarForm::checksInTheirOrder()
{
    openPanel();
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmTasksData>([&answers](CFrmTasksData &editor) {
        auto *start = field<CDateField>(editor, "start");
        auto *finish = field<CDateField>(editor, "finish");
        // The first step changes nothing, as a new entry has no name. The last one sets a
        // well-formed date that does not exist, 30 February, and must get the same message as an
        // empty field.
        const QList<std::pair<std::function<void()>, QString>> steps{
            {[] {}, "The name is missing"},
            {[&] { field<QLineEdit>(editor, "name")->setText("Plan"); }, "The category is missing"},
            {[&] { field<CTreePicker>(editor, "category")->selectItemById(1); },
             "The date from is invalid"},
            {[&] { start->setText("2024-05-10 09:00"); }, "The date to is invalid"},
            {[&] { finish->setText("2024-02-30 09:00"); }, "The date to is invalid"},
        };
        // Runs parallel to the steps, so both lists need the same length and order. The category
        // picker hands its focus to another widget, which is why its proxy is compared.
        QList<QWidget *> focus{field<QLineEdit>(editor, "name"),
                               field<CTreePicker>(editor, "category")->focusProxy(), start, finish,
                               finish};
        for (int i = 0; i < steps.size(); ++i) {
            steps[i].first();
            clickButton(editor, "ok");
            QCOMPARE(answers.lastMessage(), steps[i].second);
            QCOMPARE(editor.focusWidget(), focus[i]);
        }
        // Five refused attempts must not have written anything.
        QCOMPARE(storedRows("SELECT COUNT(*) FROM TASKDATA"), QStringLiteral("0"));
        finish->setText("2024-05-11 09:00");
        clickButton(editor, "ok");
        QVERIFY(!editor.isVisible());
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // One message per step and none for the final click, which saves.
    QCOMPARE(answers.asked().size(), 5);
    QCOMPARE(storedRows("SELECT NAME FROM TASKDATA"), QStringLiteral("Plan"));
}

void TestCalendarForm::parentCannotBeTheEntryOrBelowIt()
{
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    const QString before = storedRows(kStoredTask);
    MessageBoxAnswers answers;
    panel.gridView()->selectGridRow(1);
    whenDialogOpens<CFrmTasksData>([&answers, &before](CFrmTasksData &editor) {
        auto *root = field<QCheckBox>(editor, "root");
        auto *parent = field<CTreePicker>(editor, "parent");
        QVERIFY(root->isChecked());
        QVERIFY(!parent->isEnabled());
        // The parent picker is disabled while "root" is ticked, so the tick goes before a parent
        // can be chosen.
        root->setChecked(false);
        const QList<std::pair<int, QString>> steps{
            {1, "The parent cannot be the same item"},
            {3, "The parent cannot be below the item itself"},
        };
        // Entry 3 is two levels below Build, through Walls, so the check has to follow the whole
        // branch and not just the direct children.
        for (const auto &[choice, message] : steps) {
            parent->selectItemById(choice);
            clickButton(editor, "ok");
            QCOMPARE(answers.lastMessage(), message);
            QCOMPARE(editor.focusWidget(), parent->focusProxy());
        }
        QCOMPARE(storedRows(kStoredTask), before);
        parent->selectItemById(4);
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT PARENT FROM TASKDATA WHERE ID = 1"), QStringLiteral("4"));
    // Column 2 is the parent cell; it shows the new parent without the panel being opened again.
    QCOMPARE(panel.gridView()->grid()->cellText(1, 2), QStringLiteral("Lawn"));
}

void TestCalendarForm::saveThatLeavesTheFilterLowersTheCount()
{
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    chooseData(panelField<QComboBox>(panel, "priority"), 3);
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("1,3"));
    // Selects the row before registering the handler and clicking, since "modify" opens the editor
    // for the selected row.
    const auto setPriority = [this, &panel](int row, int priority) {
        panel.gridView()->selectGridRow(row);
        whenDialogOpens<CFrmTasksData>([priority](CFrmTasksData &editor) {
            chooseData(field<QComboBox>(editor, "priority"), priority);
            clickButton(editor, "ok");
        });
        QTest::mouseClick(button("modify"), Qt::LeftButton);
    };
    // Saving the same priority keeps the entry within the filter, so the count must stay at 2.
    // Only the next save, which takes Paint from 3 to 1, lowers it.
    setPriority(1, 3);
    QCOMPARE(counts().last(), 2);
    setPriority(3, 1);
    QCOMPARE(storedRows("SELECT PRIO FROM TASKDATA WHERE ID = 3"), QStringLiteral("1"));
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("1"));
    QCOMPARE(counts().last(), 1);

    // No other row takes the focus of the row that went: "&Delete" has nothing to delete until
    // a row is chosen, and the count stays that of the rows shown.
    QCOMPARE(panel.gridView()->focusRow(), -1);
    // The prepared answer 1 is not used up by the first click, which asks nothing, and so serves
    // the second delete.
    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QVERIFY(accept.asked().isEmpty());
    QCOMPARE(storedRows("SELECT COUNT(*) FROM TASKDATA"), QStringLiteral("4"));
    panel.gridView()->selectGridRow(1);
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    // Rows are joined with ";". Build was the last row shown, so the count falls to 0 while three
    // entries remain stored behind the filter.
    QCOMPARE(storedRows("SELECT ID FROM TASKDATA"), QStringLiteral("2;3;4"));
    QCOMPARE(counts().last(), 0);
    QCOMPARE(panel.gridView()->grid()->shownRowCount(), 0);
}

void TestCalendarForm::deleteLeavesTheEntriesBelow()
{
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    panel.gridView()->selectGridRow(1);
    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(accept.lastMessage(), QStringLiteral("Confirm delete of selected task?"));
    QCOMPARE(accept.asked().last().kind, 1);
    // Walls keeps PARENT 1 although that entry is gone; deleting an entry rewrites none of the
    // others.
    QCOMPARE(storedRows("SELECT ID, PARENT FROM TASKDATA"), QStringLiteral("2|1;3|2;4|0"));
    // The function keeps the old path until the panel is opened anew.
    QCOMPARE(panel.gridView()->grid()->cellText(1, 2), QStringLiteral("Build"));
    QCOMPARE(shownIds(panel.gridView()), QStringLiteral("2,3,4"));
    QCOMPARE(counts().last(), 3);
}

void TestCalendarForm::printAndBack()
{
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    // Narrows the list to Build and Lawn, so the count of 2 at the end shows that the filter
    // outlives the preview.
    chooseData(panelField<QComboBox>(panel, "kind"), 0);
    QTest::mouseClick(button("print"), Qt::LeftButton);
    // The preview covers the screen through the host, and the cast gives null if anything else is
    // there.
    auto *preview = qobject_cast<CViewPrintPreview *>(m_screen->host.cover.data());
    QVERIFY(preview);
    QVERIFY(panel.isHidden());
    preview->closePreview();
    QVERIFY(panel.isVisible());
    QCOMPARE(counts().last(), 2);
}

void TestCalendarForm::restylePassesToThePanel()
{
    m_screen->file.exec(kTasks);
    CFrmTasks &panel = openPanel();
    QCOMPARE(panel.palette().color(QPalette::Window), QColor(227, 239, 255));
    // Row 1, column 3 is the name cell of Build; its background is kept to be compared after the
    // change of look.
    const QVariant blueRow = panel.gridView()->model()->index(1, 3).data(Qt::BackgroundRole);
    App().applicationLook = 217;
    // Called on the form and not on the panel, so the panel's new colours prove that the call was
    // passed on. The look must be set first, as restyle takes no argument.
    m_screen->form->restyle();
    QCOMPARE(m_screen->form->palette().color(QPalette::Window),
             panel.palette().color(QPalette::Window));
    QVERIFY(panel.palette().color(QPalette::Window) != QColor(227, 239, 255));
    QVERIFY(panel.gridView()->model()->index(1, 3).data(Qt::BackgroundRole) != blueRow);
    // A change of look must not cost the grid its rows.
    QCOMPARE(panel.gridView()->grid()->dataRowCount(), 4);
}

QTEST_MAIN(TestCalendarForm)
#include "test_calendarform.moc"
