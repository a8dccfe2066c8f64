// Times the organizer screens on a large organizer: opening each screen (rows read, grid and
// pickers filled, first paint), a few filter changes, and opening the task editor. Each figure
// is the median of several runs.
//
//   bench_organizer [FILE]   (default /tmp/ledgora-organizer.db with 1,000 groups and 100,000
//                             contacts, notes and tasks, made when missing)

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "benchhost.h"
#include "data/database.h"
#include "mediantime.h"
#include "organizer/categoryrecord.h"
#include "organizer/ui/frmcontacts.h"
#include "organizer/ui/frmcontactstree.h"
#include "organizer/ui/frmnotes.h"
#include "organizer/ui/frmtaskgen.h"
#include "organizer/ui/frmtasks.h"
#include "organizer/ui/frmtasksdata.h"
#include "organizerdatafile.h"
#include "shell/datefield.h"
#include "shell/treepicker.h"

namespace {

constexpr int kRuns = 5;

// Each step with the events it posts, as a user waits for them.
double medianMs(const std::function<void()> &work, const std::function<void()> &before = {})
{
    // The event loop is drained inside the timed step, so repaints and other events that the step
    // posts count in its figure. The same wrapping on `before` drains the events of the undo step,
    // which would otherwise be charged to the next timed run.
    const auto withEvents = [](const std::function<void()> &step) {
        return [step] {
            step();
            QApplication::processEvents();
        };
    };
    // An empty `before` goes on as it is: wrapped, it would become a non-empty function that
    // throws std::bad_function_call when run.
    return MedianMs(kRuns, withEvents(work), before ? withEvents(before) : before);
}

void report(const char *what, double ms, int rows, const char *target)
{
    std::printf("%-46s %8.1f ms  %7d rows  %s\n", what, ms, rows, target);
}

// Builds a screen at a fixed size, so that each run paints the same area, and shows it before
// startView loads its content. `argument` goes to startView: the group kind for the group trees, 0
// for the other screens. The caller owns the screen.
template <class Screen> std::unique_ptr<Screen> openScreen(BenchHost &host, int argument)
{
    auto screen = std::make_unique<Screen>(host);
    screen->resize(1100, 700);
    screen->show();
    screen->startView(argument);
    return screen;
}

template <class Screen> void timeOpening(const char *what, BenchHost &host, int argument = 0)
{
    // Held outside the two steps so that closing the previous screen falls in the untimed one.
    // Without that reset, assigning the new screen would destroy the old one within the measured
    // time. After the last run a screen is still open, and `host.rows` has the count it reported.
    std::unique_ptr<Screen> screen;
    const double ms =
        medianMs([&] { screen = openScreen<Screen>(host, argument); }, [&] { screen.reset(); });
    report(what, ms, host.rows, "(must < 1000, goal 500)");
}

// Times building and showing the editor of entry `id`, where 0 means a new entry. As in
// timeOpening, the previous editor is destroyed untimed. The row column is given as 0 because no
// list is being measured.
void timeTaskEditor(const char *what, CFrmTasks &panel, int id)
{
    std::unique_ptr<CFrmTasksData> editor;
    const double ms = medianMs(
        [&] {
            editor = std::make_unique<CFrmTasksData>(panel, id);
            editor->show();
        },
        [&] { editor.reset(); });
    report(what, ms, 0, "(must < 200)");
}

// Times `change` alone; `undo` runs before each time, untimed.
void timeFilter(const char *what, BenchHost &host, const std::function<void()> &change,
                const std::function<void()> &undo)
{
    // The undo has to leave a state that `change` really alters: setting a line edit or combo box
    // to the value it already has emits no change signal, and the run would time nothing. The last
    // step run is `change`, so the filter is still on afterwards and callers clear it themselves.
    const double ms = medianMs(change, undo);
    report(what, ms, host.rows, "(must < 100, goal 50)");
}

// A top-level group of `kind`: the first in the table.
int topGroup(int kind)
{
    for (const CategoryRecord &category : ReadCategoriesOfKind(QStringLiteral("CONTACTSCAT"), kind))
        if (category.PARENT == 0)
            return category.ID;
    // No group of this kind at the top level: 0 is no group's identifier here, as it is also the
    // parent value that marks the top.
    return 0;
}

// Times opening each screen with instances of its own, then opens one more that stays up for the
// filter changes.
void benchCategoryLists(BenchHost &host)
{
    timeOpening<CFrmContacts>("open Contacts", host);
    auto contacts = openScreen<CFrmContacts>(host, 0);
    CTreePicker *group = contacts->categoryPicker();
    timeFilter(
        "Contacts: choose a top-level group", host,
        [&] { group->selectItemById(topGroup(ContactGroups)); }, [&] { group->clear(); });
    // The last timed run left the group chosen; cleared so that the search below runs over all
    // contacts and not within one group.
    group->clear();
    QLineEdit *search = contacts->searchField();
    timeFilter(
        "Contacts: search \"555-12\"", host, [&] { search->setText(QStringLiteral("555-12")); },
        [&] { search->clear(); });
    // The reverse of the search above: the untimed step types the text, and the timed one goes
    // back to the full list.
    timeFilter(
        "Contacts: search emptied", host, [&] { search->clear(); },
        [&] { search->setText(QStringLiteral("555-12")); });
    // Closed before the Notes figures, so that only the screen being measured reacts to events.
    contacts.reset();

    timeOpening<CFrmNotes>("open Notes", host);
    auto notes = openScreen<CFrmNotes>(host, 0);
    timeFilter(
        "Notes: search \"garden\"", host,
        [&] { notes->searchField()->setText(QStringLiteral("garden")); },
        [&] { notes->searchField()->clear(); });
}

// Works through the filters of the calendar's task panel one at a time, resetting each after its
// timing so that the next figure is for that filter alone. The panel belongs to the calendar
// screen, which must stay open throughout.
void benchCalendar(BenchHost &host)
{
    timeOpening<CFrmTaskGen>("open Calendar", host);
    auto calendar = openScreen<CFrmTaskGen>(host, 0);
    CFrmTasks *panel = calendar->panel();
    // The panel's fields are found by object name and type. findChild returns null when either
    // differs, so a field renamed in the panel must be renamed here too.
    auto *priority = panel->findChild<QComboBox *>(QStringLiteral("priority"));
    timeFilter(
        "Calendar: priority High", host, [&] { priority->setCurrentIndex(4); },
        [&] { priority->setCurrentIndex(0); });
    priority->setCurrentIndex(0);
    auto *from = panel->findChild<CDateField *>(QStringLiteral("from"));
    timeFilter(
        "Calendar: from 2020-01-01 00:00", host,
        [&] { from->setText(QStringLiteral("2020-01-01 00:00")); }, [&] { from->clear(); });
    from->clear();
    auto *parent = panel->findChild<CTreePicker *>(QStringLiteral("parent"));
    timeFilter(
        "Calendar: parent = project 1", host, [&] { parent->selectItemById(1); },
        [&] { parent->clear(); });
    parent->clear();
    panel->searchField()->clear();
    timeFilter(
        "Calendar: search \"garden\"", host,
        [&] { panel->searchField()->setText(QStringLiteral("garden")); },
        [&] { panel->searchField()->clear(); });
    panel->searchField()->clear();
    auto *selection = panel->findChild<QComboBox *>(QStringLiteral("selection"));
    // Chosen once, outside the timing; the timed step is only the applying of the quick filter.
    // Its undo empties both completed-date fields, so that each run starts from blank ones.
    selection->setCurrentIndex(1);
    timeFilter(
        "Calendar: quick filter \"Not comp.\"", host, [&] { panel->applyQuickFilter(); },
        [&] {
            panel->findChild<QLineEdit *>(QStringLiteral("completedFrom"))->clear();
            panel->findChild<QLineEdit *>(QStringLiteral("completedTo"))->clear();
        });

    timeTaskEditor("open the task editor (new entry)", *panel, 0);
    timeTaskEditor("open the task editor (task 5000)", *panel, 5000);
}

// A file made when missing.
QString benchFile(const QString &path, const OrganizerSizes &sizes)
{
    // An existing file is taken as it stands, whatever `sizes` says. Delete it to have new sizes
    // take effect.
    if (!QFileInfo::exists(path))
        GenerateOrganizerDataFile(path, sizes);
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    // A platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // After the QApplication, because on Unix its constructor takes the locale from the
    // environment. The "C" numeric locale keeps a decimal point in the printed figures.
    std::setlocale(LC_NUMERIC, "C");
    const QString path =
        app.arguments().value(1, benchFile(QStringLiteral("/tmp/ledgora-organizer.db"), {}));
    std::printf("cores %u\n%s\n", std::thread::hardware_concurrency(), qPrintable(path));
    SharedDb().open(path);
    BenchHost host;
    timeOpening<CFrmContactsTree>("open Contact group", host, ContactGroups);
    timeOpening<CFrmContactsTree>("open Notes group", host, NoteGroups);
    timeOpening<CFrmContactsTree>("open Calendar groups", host, CalendarGroups);
    benchCategoryLists(host);
    benchCalendar(host);

    // The editor's figure is asked for with 10,000 entries in its parent picker.
    OrganizerSizes tenThousand;
    tenThousand.tasks = 10000;
    const QString smaller = benchFile(QStringLiteral("/tmp/ledgora-organizer-10k.db"), tenThousand);
    std::printf("%s\n", qPrintable(smaller));
    // The screens opened so far are gone by now, each having ended with its function, so none
    // still shows rows of the first file when the shared database moves to the second.
    SharedDb().open(smaller);
    auto calendar = openScreen<CFrmTaskGen>(host, 0);
    timeTaskEditor("open the task editor (new entry)", *calendar->panel(), 0);
    timeTaskEditor("open the task editor (task 5000)", *calendar->panel(), 5000);
    return 0;
}
