/*
 * Fills a new SQLite file with made-up groups, contacts, notes and tasks. One seeded random source
 * goes through all the insert functions, so the order of the calls and of the draws inside them
 * decides the content. Groups come first, because the other rows take their category from the
 * identifiers insertGroups returns, one list per kind. The rows are written in a single
 * transaction, each function binding one prepared statement anew for every row.
 */
#include "organizerdatafile.h"

#include <array>
#include <random>
#include <vector>

#include <QDate>
#include <QFile>

#include "data/cppsqlite3.h"
#include "data/schema.h"

namespace {

constexpr std::array kGivenNames{"Anna",  "Ben",  "Clara", "David", "Eva",   "Frank",
                                 "Greta", "Hugo", "Ines",  "Jonas", "Karla", "Liam"};
constexpr std::array kSurnames{"Miller", "O'Hara", "Schmidt", "Novak",    "García",
                               "Rossi",  "Jansen", "Dubois",  "Kowalski", "Larsen"};
constexpr std::array kWords{"garden", "invoice",  "meeting", "holiday", "school",
                            "repair", "birthday", "records", "music",   "travel"};

class Maker
{
  public:
    // Both ends of the distribution are included, hence n - 1. n must be at least 1, so callers
    // whose range may be empty check that first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    template <class List> QString pick(const List &list)
    {
        // Decoded as UTF-8 because one of the surnames has a letter outside ASCII.
        return QString::fromUtf8(list[size_t(below(int(list.size())))]);
    }

  private:
    // The fixed seed makes each run draw the same sequence; an extra draw anywhere shifts all the
    // values after it.
    std::mt19937 m_random{20240510};
};

// Categories 1 .. groups, kinds in turn; a tenth of each kind at the top, the others below an
// earlier group of their kind. Returns the identifiers of each kind.
std::array<std::vector<int>, 3> insertGroups(CppSQLite3DB &db, Maker &maker, int groups)
{
    std::array<std::vector<int>, 3> ofKind;
    CppSQLite3Statement insert = db.compileStatement(QStringLiteral(
        "INSERT INTO CONTACTSCAT (PARENT, ID, DESCRIPTION, SHORTCUT1, SHORTCUT2, OBSERVATIONS, "
        "TYPE) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int id = 1; id <= groups; ++id) {
        // Identifiers 1, 4, 7 go to the first list, 2, 5, 8 to the second, 3, 6, 9 to the third.
        std::vector<int> &same = ofKind[size_t((id - 1) % 3)];
        // The first ten of a kind stay at the top, so a parent is never drawn from an empty list;
        // after that about one in ten does.
        const bool top = same.size() < 10 || maker.below(10) == 0;
        insert.bind(1, top ? 0 : same[size_t(maker.below(int(same.size())))]);
        insert.bind(2, id);
        insert.bind(3, maker.pick(kWords) + QStringLiteral(" group %1").arg(id));
        // A few groups have Ctrl+F1 .. Ctrl+F12.
        insert.bind(4, id <= 36 ? 112 + (id - 1) / 3 : 0);
        // Ids 1 to 36 are twelve groups of each kind: ids 1 to 3 get key 112, ids 34 to 36 get
        // 123, so a key occurs once within a kind.
        insert.bind(5, id <= 36 ? 2 : 0);
        insert.bind(6, QStringLiteral("Kept since %1").arg(2000 + id % 25));
        insert.bind(7, (id - 1) % 3 + 1);
        insert.execDML();
        // Added only after its own parent was drawn, so a group cannot be its own parent and the
        // trees have no cycles.
        same.push_back(id);
    }
    return ofKind;
}

// A random identifier from the list, or 0 when it is empty; 0 is no group's identifier, as they
// start at 1.
int anyOf(Maker &maker, const std::vector<int> &ids)
{
    return ids.empty() ? 0 : ids[size_t(maker.below(int(ids.size())))];
}

// Contacts are numbered 1 .. count without gaps; insertTasks relies on that when it draws a
// contact by number.
void insertContacts(CppSQLite3DB &db, Maker &maker, int count, const std::vector<int> &groups)
{
    CppSQLite3Statement insert = db.compileStatement(
        QStringLiteral("INSERT INTO CONTACTS (ID, CATEGORY, NAME, SURNAME, PHONE, ADDRESS, "
                       "OBSERVATIONS, MAILS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int id = 1; id <= count; ++id) {
        const QString name = maker.pick(kGivenNames);
        insert.bind(1, id);
        insert.bind(2, anyOf(maker, groups));
        insert.bind(3, name);
        // Bound rather than pasted into the SQL, so the apostrophe in one surname needs no
        // escaping.
        insert.bind(4, maker.pick(kSurnames));
        insert.bind(5, QStringLiteral("555-%1\n555-%2")
                           .arg(1000 + maker.below(9000))
                           .arg(1000 + maker.below(9000)));
        insert.bind(6, QStringLiteral("%1 %2 Street\n%3 Town")
                           .arg(1 + maker.below(200))
                           .arg(maker.pick(kWords), maker.pick(kWords)));
        insert.bind(7, QStringLiteral("Met at the %1").arg(maker.pick(kWords)));
        // The identifier keeps the addresses distinct although given names repeat.
        insert.bind(8, QStringLiteral("%1.%2@example.org").arg(name.toLower()).arg(id));
        insert.execDML();
    }
}

void insertNotes(CppSQLite3DB &db, Maker &maker, int count, const std::vector<int> &groups)
{
    CppSQLite3Statement insert = db.compileStatement(
        QStringLiteral("INSERT INTO NOTES (ID, CATEGORY, NAME, OBSERVATIONS) VALUES (?, ?, ?, ?)"));
    for (int id = 1; id <= count; ++id) {
        insert.bind(1, id);
        insert.bind(2, anyOf(maker, groups));
        insert.bind(3, QStringLiteral("%1 list %2").arg(maker.pick(kWords)).arg(id));
        insert.bind(4, QStringLiteral("%1\n%2\n%3")
                           .arg(maker.pick(kWords), maker.pick(kWords), maker.pick(kWords)));
        insert.execDML();
    }
}

QString dateText(const QDate &day, int hour)
{
    // The hour is padded to two digits, 8 giving 08:00, so that the texts sort in time order.
    return QStringLiteral("%1 %2:00").arg(day.toString(Qt::ISODate)).arg(hour, 2, 10, QLatin1Char('0'));
}

// Projects first, then functions below projects, then tasks below functions.
void insertTasks(CppSQLite3DB &db, Maker &maker, int count, const std::vector<int> &groups,
                 int contacts)
{
    CppSQLite3Statement insert = db.compileStatement(QStringLiteral(
        "INSERT INTO TASKDATA (ID, PARENT, CATEGORY, NAME, START_DATE, FINISH_DATE, PRIO, "
        "COMPLETED, ALLOCATEDTO, DIFFICULTY, TYPE, WEIGHT, OBSERVATIONS) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // For 100000 rows this gives 10000 projects and 9000 functions, leaving 81000 tasks. The
    // minimum of 1 keeps the parent draws below valid for small counts.
    const int projects = std::max(1, count / 10);
    const int functions = std::max(1, (count - projects) / 10);
    const QDate first(2015, 1, 1);
    for (int id = 1; id <= count; ++id) {
        const int type = id <= projects ? 0 : id <= projects + functions ? 1 : 2;
        // Parents come from the identifier range of the level above, so a parent's row is already
        // inserted when its child refers to it.
        const int parent = type == 0   ? 0
                           : type == 1 ? 1 + maker.below(projects)
                                       : projects + 1 + maker.below(functions);
        const QDate start = first.addDays(maker.below(3650));
        insert.bind(1, id);
        insert.bind(2, parent);
        insert.bind(3, anyOf(maker, groups));
        insert.bind(4, QStringLiteral("%1 %2").arg(maker.pick(kWords)).arg(id));
        insert.bind(5, dateText(start, 8 + maker.below(10)));
        // Projects span up to 179 days, functions 119 and tasks 59. Starts lie between 8:00 and
        // 17:00, so a finish at 18:00 is later even on the same day.
        insert.bind(6, dateText(start.addDays(maker.below(60 * (3 - type))), 18));
        insert.bind(7, maker.below(5));
        insert.bind(8, maker.below(5) == 0 ? 100.0 : maker.below(10000) / 100.0);
        insert.bind(9, contacts > 0 ? 1 + maker.below(contacts) : -1);
        insert.bind(10, maker.below(5));
        insert.bind(11, type);
        insert.bind(12, maker.below(10000) / 100.0);
        insert.bind(13, QStringLiteral("About the %1").arg(maker.pick(kWords)));
        insert.execDML();
    }
}

} // namespace

void GenerateOrganizerDataFile(const QString &path, const OrganizerSizes &sizes)
{
    // Without this the old rows would still be there when the numbering starts again at 1.
    QFile::remove(path);
    CppSQLite3DB db;
    db.open(path);
    EnsureSchema(db);
    Maker maker;
    // Outside a transaction SQLite would commit after each row, which is far slower.
    db.execDML(QStringLiteral("BEGIN"));
    const auto groups = insertGroups(db, maker, sizes.groups);
    insertContacts(db, maker, sizes.contacts, groups[0]);
    insertNotes(db, maker, sizes.notes, groups[1]);
    insertTasks(db, maker, sizes.tasks, groups[2], sizes.contacts);
    db.execDML(QStringLiteral("COMMIT"));
}
