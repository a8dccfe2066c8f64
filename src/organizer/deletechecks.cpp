/*
 * Words the question to ask before a contact or category is deleted, from counts of the rows that
 * refer to it. Nothing is deleted here. When nothing refers to the item, the result is a default
 * DeleteCheck; otherwise it carries a message built for the counts found.
 */
#include "organizer/deletechecks.h"

#include "data/deletebranch.h"
#include "organizer/categoryrecord.h"
#include "organizer/contactrecord.h"

namespace {

struct FiledKind
{
    const char *table;
    const char *one;
    const char *many;
};

// Each table listed here is queried by its CATEGORY column, so a new entry needs a table that has
// one.
constexpr FiledKind kFiledKinds[] = {
    {"CONTACTS", "contact", "contacts"},
    {"NOTES", "note", "notes"},
    {"TASKDATA", "task", "tasks"},
};

QString contactName(int id)
{
    const ContactRecord contact = ReadContact(id);
    // The trim removes the blank that join leaves beside an empty name: "" and "Smith" give
    // "Smith".
    return QStringList{contact.NAME, contact.SURNAME}.join(u' ').trimmed();
}

} // namespace

DeleteCheck ContactDeleteCheck(int id)
{
    const qint64 tasks =
        CountRows(QStringLiteral("TASKDATA"), QStringLiteral("ALLOCATEDTO = %1").arg(id));
    if (tasks == 0)
        return {};
    // One arg call with all three texts replaces the markers in a single pass, so a "%2" inside a
    // contact's name stays as it is. Chained calls would fill it in.
    return {false, QStringLiteral("%1 has %2 allocated; %3 will be allocated to nobody. "
                                  "Delete it anyway?")
                       .arg(contactName(id),
                            CountedNoun(tasks, QStringLiteral("task"), QStringLiteral("tasks")),
                            PronounFor(tasks))};
}

DeleteCheck CategoryDeleteCheck(const QString &table, int id)
{
    const std::vector<int> below = BranchIds(table, id);
    // BranchIds gives the categories below, so the category itself is put first: 5 with 7 and 9
    // below it becomes "CATEGORY IN (5,7,9)".
    QStringList branch{QString::number(id)};
    for (int child : below)
        branch << QString::number(child);
    const QString inBranch = QStringLiteral("CATEGORY IN (%1)").arg(branch.join(u','));
    QStringList filed;
    qint64 filedCount = 0;
    for (const FiledKind &kind : kFiledKinds) {
        // A kind with no rows adds nothing, so the message lists only what was found.
        if (const qint64 count = CountRows(QLatin1String(kind.table), inBranch)) {
            filed << CountedNoun(count, QLatin1String(kind.one), QLatin1String(kind.many));
            filedCount += count;
        }
    }
    const QString name = ReadCategory(table, id).DESCRIPTION;
    // "its sub-category", "its 2 sub-categories"
    const QString subCategories = below.size() == 1 ? QStringLiteral("sub-category")
                                                    : CountedNoun(qint64(below.size()), QString(),
                                                                  QStringLiteral("sub-categories"));
    if (filed.isEmpty() && below.empty())
        return {};
    // Past the check above, an empty `filed` means there are sub-categories to name.
    if (filed.isEmpty())
        return {false, QStringLiteral("Deleting %1 also deletes its %2. Delete them?")
                           .arg(name, subCategories)};
    const bool alone = below.empty();
    const QString holder = alone ? name : QStringLiteral("%1 and its %2").arg(name, subCategories);
    // The verb and the last pronoun follow the number of categories, but PronounFor follows the
    // number of filed rows. One category with three notes takes "holds" and "it", while PronounFor
    // gets 3.
    return {false, QStringLiteral("%1 %2 %3; %4 will show no category. Delete %5 anyway?")
                       .arg(holder, alone ? QStringLiteral("holds") : QStringLiteral("hold"),
                            JoinedWithAnd(filed), PronounFor(filedCount),
                            alone ? QStringLiteral("it") : QStringLiteral("them"))};
}
