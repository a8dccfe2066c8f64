/*
 * Runs the organizer's editor checks on faulty and valid input and compares the first fault
 * reported, both its message and the field it belongs to. The _data functions build the input
 * rows, the functions of the same name without the suffix run them through faultOf, and the last
 * function covers grid cells and captions. Because a check returns a single fault, rows with two
 * faults at once pin the order in which the rules are tried. The parent rules depend on the rows
 * init puts into a new data file before each run.
 */
#include <memory>

#include <QTest>

#include "data/database.h"
#include "organizer/categoryitems.h"
#include "organizer/categoryrow.h"
#include "organizer/contactrow.h"
#include "organizer/organizervalidation.h"
#include "testdatafile.h"

namespace {

// Contact groups Work(1) > Clients(2) > Big(3), Home(4); note group Lists(5) below Work's ID on
// purpose; tasks Build(1) > Walls(2) > Paint(3), Garden(4).
const QStringList kFixture{
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (1, 0, 'Work', 1)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (2, 1, 'Clients', 1)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (3, 2, 'Big', 1)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (4, 0, 'Home', 1)",
    "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, SHORTCUT1, SHORTCUT2, OBSERVATIONS, TYPE) "
    "VALUES (5, 1, 'Lists', 116, 2, 'kept', 2)",
    "INSERT INTO TASKDATA (ID, PARENT, NAME) VALUES (1, 0, 'Build')",
    "INSERT INTO TASKDATA (ID, PARENT, NAME) VALUES (2, 1, 'Walls')",
    "INSERT INTO TASKDATA (ID, PARENT, NAME) VALUES (3, 2, 'Paint')",
    "INSERT INTO TASKDATA (ID, PARENT, NAME) VALUES (4, 0, 'Garden')",
};

// Flat form of an optional fault, so that a row can state the expected outcome as a text and a
// number, with an empty text and -1 for valid input.
struct Fault
{
    QString message;
    int field = -1; // an OrganizerField, -1 for none
};

Fault faultOf(const std::optional<OrganizerFault> &fault)
{
    return fault ? Fault{fault->message, int(fault->field)} : Fault{};
}

constexpr int kParent = int(OrganizerField::Parent);

} // namespace

// QTest can carry these structures in a data column once they are registered as metatypes; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CategoryEditorInput)
Q_DECLARE_METATYPE(TaskEditorInput)

class TestOrganizerEditors : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        m_file = std::make_unique<TestDataFile>();
        m_file->exec(kFixture);
    }
    void cleanup() { m_file.reset(); }

    void categoryChecks_data();
    void categoryChecks();
    void filedRecordChecks_data();
    void filedRecordChecks();
    void taskChecks_data();
    void taskChecks();
    void categoryCellsAndKinds();

  private:
    std::unique_ptr<TestDataFile> m_file;
};

void TestOrganizerEditors::categoryChecks_data()
{
    QTest::addColumn<CategoryEditorInput>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    // Arguments in order: the ID being edited, 0 for a new entry; whether root is ticked; the
    // picker's text; the picked parent's ID; the description.
    const auto input = [](int edited, bool root, const char *picker, int parent,
                          const char *description) {
        return CategoryEditorInput{{edited, root, QString::fromUtf8(picker), parent},
                                   QString::fromUtf8(description)};
    };
    const int description = int(OrganizerField::Description);
    // Parent and description are both absent and the parent is reported, so it is checked first.
    QTest::newRow("parent missing before the description")
        << input(0, false, "", 0, "") << "The parent is missing" << kParent;
    QTest::newRow("root needs no parent") << input(0, true, "", 0, "New") << "" << -1;
    QTest::newRow("description missing")
        << input(0, true, "", 0, "") << "The description is missing" << description;
    QTest::newRow("itself") << input(2, false, "Clients", 2, "Clients")
                            << "The parent cannot be the same item" << kParent;
    // Clients has PARENT 1, so moving Work below it would close a ring.
    QTest::newRow("its child") << input(1, false, "Clients", 2, "Work")
                               << "The parent cannot be below the item itself" << kParent;
    // Big(3) reaches Work only through Clients(2), so looking at the direct parent alone would let
    // this pass.
    QTest::newRow("its grandchild") << input(1, false, "Big", 3, "Work")
                                    << "The parent cannot be below the item itself" << kParent;
    // Lists is a note group, but its PARENT is 1; the search below Work must not be limited to
    // contact groups.
    QTest::newRow("a group of another kind below it")
        << input(1, false, "Lists", 5, "Work") << "The parent cannot be below the item itself"
        << kParent;
    QTest::newRow("another branch") << input(2, false, "Home", 4, "Clients") << "" << -1;
    // A new entry has ID 0 and nothing below it yet, so even the deepest group is allowed.
    QTest::newRow("new below anything") << input(0, false, "Big", 3, "Small") << "" << -1;

    // Lists, a note group, has Ctrl+F5.
    const auto withShortcut = [&input](const char *description, int kind) {
        CategoryEditorInput category = input(0, true, "", 0, description);
        // 116 and 2 equal SHORTCUT1 and SHORTCUT2 of Lists, so whether they clash depends on the
        // last value, the kind.
        category.shortcut = {0, 116, 2, kind};
        return category;
    };
    QTest::newRow("description before the shortcut")
        << withShortcut("", 2) << "The description is missing" << description;
    // The message names the holder by its full path, Work\Lists, not by its description alone.
    QTest::newRow("a note group's shortcut for a note group")
        << withShortcut("Recipes", 2) << "The shortcut is already used by Work\\Lists"
        << int(OrganizerField::Shortcut);
    // Lists has TYPE 2 and this entry kind 1, so the same keys may be used again.
    QTest::newRow("the same key among the contact groups")
        << withShortcut("Friends", 1) << "" << -1;
    QTest::newRow("parent before the backslash") << input(2, false, "Clients", 2, "Work\\Clients")
                                                 << "The parent cannot be the same item" << kParent;
    // The backslash separates the levels of a path such as Work\Lists, so a description holding
    // one could not be told from two levels.
    QTest::newRow("backslash in the description")
        << input(0, true, "", 0, "Work\\Clients") << "The description cannot contain \\"
        << description;
    // Together with the rows above this fixes the order: parent, missing description, shortcut,
    // backslash.
    QTest::newRow("shortcut before the backslash")
        << withShortcut("Work\\Recipes", 2) << "The shortcut is already used by Work\\Lists"
        << int(OrganizerField::Shortcut);
}

void TestOrganizerEditors::categoryChecks()
{
    QFETCH(CategoryEditorInput, input);
    QFETCH(QString, message);
    QFETCH(int, field);
    const Fault fault = faultOf(FirstCategoryFault(input));
    QCOMPARE(fault.message, message);
    QCOMPARE(fault.field, field);
}

void TestOrganizerEditors::filedRecordChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    QTest::newRow("name first") << ""
                                << ""
                                << "The name is missing" << int(OrganizerField::Name);
    QTest::newRow("then the category")
        << "Ann"
        << ""
        << "The category is missing" << int(OrganizerField::Category);
    QTest::newRow("both given") << "Ann"
                                << "Work"
                                << "" << -1;
}

void TestOrganizerEditors::filedRecordChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, message);
    QFETCH(int, field);
    const Fault fault = faultOf(FirstFiledRecordFault(name, category));
    QCOMPARE(fault.message, message);
    QCOMPARE(fault.field, field);
}

void TestOrganizerEditors::taskChecks_data()
{
    QTest::addColumn<TaskEditorInput>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    // A valid entry 1 (Build), at the top level, changed by `change`.
    const auto input = [](const std::function<void(TaskEditorInput &)> &change) {
        // The last group is the parent choice: entry 1 being edited, root ticked, nothing picked.
        TaskEditorInput valid{"Build", "Work", true, true, {1, true, "", 0}};
        change(valid);
        return valid;
    };
    QTest::newRow("valid") << input([](auto &) {}) << "" << -1;
    QTest::newRow("name before everything") << input([](auto &i) { i = TaskEditorInput{}; })
                                            << "The name is missing" << int(OrganizerField::Name);
    QTest::newRow("category before the dates") << input([](auto &i) {
        i.categoryText.clear();
        i.startValid = false;
    }) << "The category is missing" << int(OrganizerField::Category);
    QTest::newRow("start before finish")
        << input([](auto &i) { i.startValid = i.finishValid = false; })
        << "The date from is invalid" << int(OrganizerField::Start);
    QTest::newRow("finish") << input([](auto &i) { i.finishValid = false; })
                            << "The date to is invalid" << int(OrganizerField::Finish);
    // Unlike a category, a task without a picked parent raises no fault even when root is not
    // ticked.
    QTest::newRow("no parent chosen is the top level")
        << input([](auto &i) { i.parent.root = false; }) << "" << -1;
    QTest::newRow("itself as parent") << input([](auto &i) {
        i.parent = {1, false, "Build", 1};
    }) << "The parent cannot be the same item"
                                      << kParent;
    // Paint(3) leads to Build(1) through Walls(2), so the check has to look past the direct
    // parent.
    QTest::newRow("an entry two levels below") << input([](auto &i) {
        i.parent = {1, false, "Paint", 3};
    }) << "The parent cannot be below the item itself"
                                               << kParent;
    // Build as its own parent is a fault too, but the invalid finish date is found first.
    QTest::newRow("the dates come before the parent") << input([](auto &i) {
        i.parent = {1, false, "Build", 1};
        i.finishValid = false;
    }) << "The date to is invalid" << int(OrganizerField::Finish);
    QTest::newRow("another entry") << input([](auto &i) {
        i.parent = {1, false, "Garden", 4};
    }) << "" << -1;
    QTest::newRow("a new entry below anything") << input([](auto &i) {
        i.parent = {0, false, "Paint", 3};
    }) << "" << -1;
    // Picker text and ID still name entry 1 itself; with root ticked this leftover choice raises
    // no fault.
    QTest::newRow("a ticked root ignores the picker") << input([](auto &i) {
        i.parent = {1, true, "Build", 1};
    }) << "" << -1;
}

void TestOrganizerEditors::taskChecks()
{
    QFETCH(TaskEditorInput, input);
    QFETCH(QString, message);
    QFETCH(int, field);
    const Fault fault = faultOf(FirstTaskFault(input));
    QCOMPARE(fault.message, message);
    QCOMPARE(fault.field, field);
}

void TestOrganizerEditors::categoryCellsAndKinds()
{
    // The lookup is loaded without a kind, which lets Lists, a note group, find its parent Work
    // among the contact groups.
    const LookupList descriptions = LoadLookupList(QStringLiteral("CONTACTSCAT"));
    const std::vector<CategoryRecord> notes =
        ReadCategoriesOfKind(QStringLiteral("CONTACTSCAT"), NoteGroups);
    QCOMPARE(notes.size(), 1u);
    // Cells run ID, parent's description, own description, shortcut text, observations; 116 with 2
    // comes out as Ctrl + F5.
    QCOMPARE(CategoryCells(notes.front(), descriptions),
             QStringList({"5", "Work", "Lists", "Ctrl + F5", "kept"}));
    const std::vector<CategoryRecord> contacts =
        ReadCategoriesOfKind(QStringLiteral("CONTACTSCAT"), ContactGroups);
    QCOMPARE(contacts.size(), 4u);
    // PARENT 0 and an unset shortcut both give an empty cell, not a 0.
    QCOMPARE(CategoryCells(contacts.front(), descriptions), QStringList({"1", "", "Work", "", ""}));

    QCOMPARE(CategoryEditorCaption(ContactGroups), QStringLiteral("Contacts Category Information"));
    QCOMPARE(CategoryEditorCaption(NoteGroups), QStringLiteral("Notes/Files Category Information"));
    QCOMPARE(CategoryEditorCaption(CalendarGroups),
             QStringLiteral("Notes/Files Category Information"));
    // The surname comes first, and the apostrophe passes through undoubled.
    QCOMPARE(ContactListText({7, 1, "Ann", "O'Hara"}), QStringLiteral("O'Hara Ann"));
}

QTEST_GUILESS_MAIN(TestOrganizerEditors)
#include "test_organizereditors.moc"
