/*
 * Checks which contact, note and task rows stay visible under a given filter, and how records turn
 * into the cells shown. Records are built in memory, then ContactCells, NoteCells or MakeTaskRow
 * turns them into rows, and a CategoryRowFilter or TaskRowFilter decides on the finished row, not
 * on the record. Category and parent paths come from the two PathList constants. The clock is
 * fixed at 2024-05-10 12:00 because task dates are shown differently on the current day, and
 * cleanup resets the shared clock and separators.
 */
#include <QTest>

#include "data/appvalues.h"
#include "data/clock.h"
#include "organizer/categoryrowfilter.h"
#include "organizer/contactrow.h"
#include "organizer/noterow.h"
#include "organizer/taskfilter.h"

Q_DECLARE_METATYPE(TaskFilter)

namespace {

// Workshop starts with the letters of Work without lying below it, which catches a filter that
// compares bare prefixes.
const PathList kCategoryPaths{{{1, 0, QStringLiteral("Work")},
                               {2, 1, QStringLiteral("Clients")},
                               {3, 0, QStringLiteral("Workshop")}}};

// The grid's identifiers of the rows that pass, joined by ",".
template <typename Rows, typename Passes> QString passing(const Rows &rows, Passes passes)
{
    // The first cell holds the ID, so an expected result such as 1,2 also fixes the order of the
    // rows.
    QStringList ids;
    for (const auto &row : rows) {
        if (passes(row))
            ids << row.front();
    }
    return ids.join(u',');
}

std::vector<QStringList> contactRows()
{
    // Contact 4 is filed under 99, which kCategoryPaths does not contain; only contact 1 has a
    // phone and a mail address.
    const std::vector<ContactRecord> contacts{
        {1, 1, "Ann", "Smith", "555-1234", "", "ann@example.org", ""},
        {2, 2, "Bob", "Jones", "", "Main St", "", "met at the fair"},
        {3, 3, "Cy", "O'Hara", "", "", "", ""},
        {4, 99, "Dee", "Lost", "", "", "", ""},
    };
    std::vector<QStringList> rows;
    for (const ContactRecord &contact : contacts)
        rows.push_back(ContactCells(contact, kCategoryPaths));
    return rows;
}

// Entries: Build(1) > Walls(2) > Paint(3, today); Buildup(4) > Fix(5). Today is 2024-05-10.
const PathList kEntryPaths{{{1, 0, QStringLiteral("Build")},
                            {2, 1, QStringLiteral("Walls")},
                            {3, 2, QStringLiteral("Paint")},
                            {4, 0, QStringLiteral("Buildup")},
                            {5, 4, QStringLiteral("Fix")}}};

std::vector<TaskRecord> tasks()
{
    return {
        {1, 0, 1, "Build", "2008-03-01 09:00", "2008-03-05 18:00", 3, 100, -1, 0, 0, 0, "big"},
        {2, 1, 2, "Walls", "2008-03-02 09:00", "2008-03-03 10:00", 1, 50, -1, 0, 0, 1, ""},
        {3, 2, 3, "Paint", "2024-05-10 08:30", "2024-05-10 17:00", 3, 99.99, -1, 0, 0, 2, ""},
        {4, 0, 1, "Buildup", "2008-04-01 00:00", "2008-04-02 00:00", 0, 0, -1, 0, 0, 0, ""},
        {5, 4, 2, "Fix", "2008-04-01 00:00", "2008-04-02 00:00", 2, 10, -1, 0, 0, 2, ""},
    };
}

TaskFilter with(const std::function<void(TaskFilter &)> &set)
{
    // Starts from the defaults, which let all five tasks through, so a row's result comes from the
    // members it sets.
    TaskFilter filter;
    set(filter);
    return filter;
}

} // namespace

class TestOrganizerFilters : public QObject
{
    Q_OBJECT

  private slots:
    // MakeTaskRow is given Clock::now().date(), so the moment must be fixed before a row is built.
    void init() { Clock::setFixedNow(QDateTime(QDate(2024, 5, 10), QTime(12, 0))); }
    void cleanup();
    void contactCells();
    void contactFilter_data();
    void contactFilter();
    void noteFilter_data();
    void noteFilter();
    void taskCells();
    void taskFilter_data();
    void taskFilter();
    void taskCompletionReadsUserSeparators();

  private:
    // Read when the test object is created, before a test function can change them; cleanup writes
    // these values back.
    QChar m_decimal = App().decimalSeparator;
    QChar m_thousands = App().thousandsSeparator;
};

void TestOrganizerFilters::cleanup()
{
    // QTest calls this after a failed check as well, so later functions do not inherit the fixed
    // day or a comma as decimal separator.
    Clock::setFixedNow(QDateTime());
    App().decimalSeparator = m_decimal;
    App().thousandsSeparator = m_thousands;
}

void TestOrganizerFilters::contactCells()
{
    const ContactRecord contact{7, 2, "Ann", "Smith", "555", "Street", "a@b", "obs"};
    // Cells are ordered for the grid, not like the record: the category path follows the surname
    // and the mail address comes before the phone.
    QCOMPARE(ContactCells(contact, kCategoryPaths),
             QStringList({"7", "Ann", "Smith", "Work\\Clients", "a@b", "555", "Street", "obs"}));
    QCOMPARE(ContactCells({}, kCategoryPaths).at(ContactColumn::Category), QString());
}

void TestOrganizerFilters::contactFilter_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no filter") << ""
                               << ""
                               << "1,2,3,4";
    QTest::newRow("group admits groups below") << "Work"
                                               << ""
                                               << "1,2";
    QTest::newRow("group below only") << "Work\\Clients"
                                      << ""
                                      << "2";
    QTest::newRow("same leading letters") << "Workshop"
                                          << ""
                                          << "3";
    QTest::newRow("phones searched") << ""
                                     << "555"
                                     << "1";
    QTest::newRow("mails searched, case ignored") << ""
                                                  << "ANN@"
                                                  << "1";
    QTest::newRow("addresses and observations") << ""
                                                << "fair"
                                                << "2";
    QTest::newRow("apostrophe") << ""
                                << "o'hara"
                                << "3";
    // Contact 2 shows Work\Clients in its category cell, yet a search for it finds nothing.
    QTest::newRow("category cell not searched") << ""
                                                << "clients"
                                                << "";
    // Contact 4 would match by its ID; contact 1 matches because its phone 555-1234 contains a 4.
    QTest::newRow("id cell not searched") << ""
                                          << "4"
                                          << "1";
    QTest::newRow("group and search together") << "Work"
                                               << "jones"
                                               << "2";
}

void TestOrganizerFilters::contactFilter()
{
    QFETCH(QString, category);
    QFETCH(QString, search);
    QFETCH(QString, shown);
    QCOMPARE(
        passing(
            contactRows(),
            [&](const QStringList &cells) {
                // One filter class serves contacts and notes; the column tells it which cell holds
                // the category path.
                return CategoryRowFilter(ContactColumn::Category, category, search).passes(cells);
            }),
        shown);
}

void TestOrganizerFilters::noteFilter_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no filter") << ""
                               << ""
                               << "1,2,3";
    QTest::newRow("group admits groups below") << "Work"
                                               << ""
                                               << "1,2";
    QTest::newRow("group below only") << "Work\\Clients"
                                      << ""
                                      << "2";
    QTest::newRow("text of the note") << ""
                                      << "VINYL"
                                      << "1";
    QTest::newRow("name") << ""
                          << "links"
                          << "2";
    // Note 3 has Workshop in its category cell, so a hit there would return 3.
    QTest::newRow("category path not searched") << ""
                                                << "shop"
                                                << "";
    // The word stands after the line break of note 3, so the search must not stop at the first
    // line.
    QTest::newRow("several lines") << ""
                                   << "second"
                                   << "3";
}

void TestOrganizerFilters::noteFilter()
{
    QFETCH(QString, category);
    QFETCH(QString, search);
    QFETCH(QString, shown);
    std::vector<QStringList> rows;
    for (const NoteRecord &note :
         {NoteRecord{1, 1, "Discs", "vinyl list"}, NoteRecord{2, 2, "Links", ""},
          NoteRecord{3, 3, "Lines", "first\nsecond"}})
        rows.push_back(NoteCells(note, kCategoryPaths));
    QCOMPARE(
        passing(rows,
                [&](const QStringList &cells) {
                    return CategoryRowFilter(NoteColumn::Category, category, search).passes(cells);
                }),
        shown);
}

void TestOrganizerFilters::taskCells()
{
    const std::vector<TaskRecord> all = tasks();
    // The task lies in 2008, not on the given day, so both dates are shown in full; PRIO 3 reads
    // High, TYPE 0 reads Project, and 100 gets two decimals.
    const TaskRow top = MakeTaskRow(all[0], kCategoryPaths, kEntryPaths, Clock::now().date());
    QCOMPARE(top.cells, QStringList({"1", "Work", "", "Build", "2008-03-01 09:00",
                                     "2008-03-05 18:00", "High", "100.00", "Project", "big"}));
    const TaskRow today = MakeTaskRow(all[2], kCategoryPaths, kEntryPaths, Clock::now().date());
    // Six cells from Parent on: Paint starts and ends on the given day, so its date cells shrink
    // to the times.
    QCOMPARE(today.cells.mid(TaskColumn::Parent, 6),
             QStringList({"Build\\Walls", "Paint", "08:30", "17:00", "High", "99.99"}));
    // The full text is kept beside the cells, because 08:30 alone no longer tells the day.
    QCOMPARE(today.startDate, QStringLiteral("2024-05-10 08:30"));
    QCOMPARE(today.finishDate, QStringLiteral("2024-05-10 17:00"));
    // 42 is in neither path list; a lost parent or category gives an empty cell, not an error.
    TaskRecord lost = all[1];
    lost.PARENT = 42;
    lost.CATEGORY = 42;
    const TaskRow orphan = MakeTaskRow(lost, kCategoryPaths, kEntryPaths, Clock::now().date());
    QCOMPARE(orphan.cells.at(TaskColumn::Parent), QString());
    QCOMPARE(orphan.cells.at(TaskColumn::Category), QString());
}

void TestOrganizerFilters::taskFilter_data()
{
    QTest::addColumn<TaskFilter>("filter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("defaults") << TaskFilter() << "1,2,3,4,5";
    QTest::newRow("search name") << with([](auto &f) { f.search = "PAINT"; }) << "3";
    QTest::newRow("search completion cell") << with([](auto &f) { f.search = "99.99"; }) << "3";
    QTest::newRow("search type cell") << with([](auto &f) { f.search = "function"; }) << "2";
    // Paint shows Build\Walls as its parent but is not found; only the entry named Walls is.
    QTest::newRow("search skips parent cell") << with([](auto &f) { f.search = "walls"; }) << "2";
    QTest::newRow("search skips priority cell") << with([](auto &f) { f.search = "high"; }) << "";
    QTest::newRow("search skips shown time") << with([](auto &f) { f.search = "08:30"; }) << "";
    QTest::newRow("category with groups below")
        << with([](auto &f) { f.categoryPath = "Work"; }) << "1,2,4,5";
    QTest::newRow("category below only")
        << with([](auto &f) { f.categoryPath = "Work\\Clients"; }) << "2,5";
    QTest::newRow("category same leading letters")
        << with([](auto &f) { f.categoryPath = "Workshop"; }) << "3";
    // Walls has the parent path Build and Paint has Build\Walls; Build itself has an empty one and
    // drops out. Fix, below Buildup, only shares the leading letters.
    QTest::newRow("parent shows all below, not itself")
        << with([](auto &f) { f.parentPath = "Build"; }) << "2,3";
    QTest::newRow("parent same leading letters")
        << with([](auto &f) { f.parentPath = "Buildup"; }) << "5";
    // Build runs from 1 to 5 March and Walls from 2 to 3 March, both inside; Buildup and Fix start
    // in April.
    QTest::newRow("span inside the range") << with([](auto &f) {
        f.dateFrom = "2008-03-01 00:00";
        f.dateTo = "2008-03-31 00:00";
    }) << "1,2";
    // Build starts on 1 March at 09:00 and is dropped although it ends after the bound, so
    // overlapping the range is not enough.
    QTest::newRow("start before the range")
        << with([](auto &f) { f.dateFrom = "2008-03-02 00:00"; }) << "2,3,4,5";
    // Paint shows only 08:30, which as text would sort before 2024; it is the stored 2024-05-10
    // 08:30 that lies after the bound.
    QTest::newRow("today compares the full stored start")
        << with([](auto &f) { f.dateFrom = "2024-05-10 00:00"; }) << "3";
    // The upper bound is inclusive: Paint at exactly 99.99 stays, Build at 100 goes.
    QTest::newRow("not completed") << with([](auto &f) { f.completedTo = 99.99; }) << "2,3,4,5";
    QTest::newRow("completion ends included") << with([](auto &f) {
        f.completedFrom = 50;
        f.completedTo = 50;
    }) << "2";
    QTest::newRow("kind function") << with([](auto &f) { f.kind = 1; }) << "2";
    QTest::newRow("priority high") << with([](auto &f) { f.priority = 3; }) << "1,3";
    // 0 is a real priority, so the default that skips this test has to be another value.
    QTest::newRow("priority very low") << with([](auto &f) { f.priority = 0; }) << "4";
    // Work leaves 1, 2, 4 and 5, priority 3 leaves only 1 of these, and its observations contain
    // big.
    QTest::newRow("all tests together") << with([](auto &f) {
        f.categoryPath = "Work";
        f.priority = 3;
        f.search = "big";
    }) << "1";
}

void TestOrganizerFilters::taskFilter()
{
    QFETCH(TaskFilter, filter);
    QFETCH(QString, shown);
    std::vector<TaskRow> rows;
    for (const TaskRecord &task : tasks())
        rows.push_back(MakeTaskRow(task, kCategoryPaths, kEntryPaths, Clock::now().date()));
    QStringList ids;
    for (const TaskRow &row : rows) {
        if (TaskRowFilter(filter).passes(row))
            ids << row.cells.front();
    }
    QCOMPARE(ids.join(u','), shown);
}

void TestOrganizerFilters::taskCompletionReadsUserSeparators()
{
    App().decimalSeparator = u',';
    App().thousandsSeparator = u'.';
    // The separators must be set before this call, since the completion text is formatted here:
    // 99.99 becomes 99,99.
    const TaskRow row = MakeTaskRow(tasks()[2], kCategoryPaths, kEntryPaths, Clock::now().date());
    QCOMPARE(row.cells.at(TaskColumn::Comp), QStringLiteral("99,99"));
    // The two bounds close in on the value: from 99.99 admits it and up to 99.98 does not, so the
    // shown 99,99 counts as 99.99.
    QVERIFY(TaskRowFilter(with([](auto &f) { f.completedFrom = 99.99; })).passes(row));
    QVERIFY(!TaskRowFilter(with([](auto &f) { f.completedTo = 99.98; })).passes(row));
}

QTEST_GUILESS_MAIN(TestOrganizerFilters)
#include "test_organizerfilters.moc"
