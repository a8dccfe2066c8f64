/*
 * Searches an open database for structural damage and for records that contradict each other, and
 * returns each finding as a line of text. CheckDataFile joins two lists: SQLite's own check of the
 * structure, and the checks of the records. The latter run from the tables kLinks and kLoops and
 * then over the columns of the schema, appending to one shared list, so the order of those tables
 * is the order of the findings. The statements here only read. Database errors go to the caller,
 * except corruption met during the structure check, which becomes a finding.
 */
#include "exchange/datafilecheck.h"

#include <array>
#include <unordered_map>

#include <QByteArrayView>

#include "data/branchwalk.h"
#include "data/cppsqlite3.h"
#include "data/schema.h"

namespace {

// A link whose target row must exist: rows of `table` where `condition` holds name by `column`
// an ID of `target`.
struct LinkCheck
{
    // The first four texts are pasted into the SQL as they stand, so they must be valid SQL names
    // and a valid condition.
    const char *table;
    const char *column;
    const char *target;
    const char *condition;
    const char *finding; // %1 is the missing identifier
};

// A condition of "1" exempts no row. IS NOT is used where the compared column may be NULL: with <>
// such a row would compare as NULL and drop out of the check.
constexpr std::array kLinks{
    LinkCheck{"ACCOUNTS", "PARENT", "ACCOUNTS", "PARENT <> 0", "parent %1 is missing"},
    LinkCheck{"CONTACTSCAT", "PARENT", "CONTACTSCAT", "PARENT <> 0", "parent %1 is missing"},
    LinkCheck{"TASKDATA", "PARENT", "TASKDATA", "PARENT <> 0", "parent %1 is missing"},
    LinkCheck{"CURRENCIES", "REFERENCE", "CURRENCIES", "REFERENCE <> 0",
              "reference currency %1 is missing"},
    // A Calculated account has no currency; 0 is the base currency.
    LinkCheck{"ACCOUNTS", "ID_CUR", "CURRENCIES", "ID_CUR <> 0 AND ACCTYPE IS NOT 5",
              "currency %1 is missing"},
    LinkCheck{"DAILYINPUT", "ACCFROM", "ACCOUNTS", "1", "account %1 (From) is missing"},
    // A single account operation keeps its kind in ACCTO.
    LinkCheck{"DAILYINPUT", "ACCTO", "ACCOUNTS", "OPERTYPE IS NOT 4", "account %1 (To) is missing"},
};

// Links that must not come round to where they started.
struct LoopCheck
{
    const char *table;
    const char *column;
    const char *finding;
};

// Only links within one table belong here, because addLoopFindings looks up each target among the
// IDs of the same table.
constexpr std::array kLoops{
    LoopCheck{"ACCOUNTS", "PARENT", "their parents form a loop"},
    LoopCheck{"CONTACTSCAT", "PARENT", "their parents form a loop"},
    LoopCheck{"TASKDATA", "PARENT", "their parents form a loop"},
    LoopCheck{"CURRENCIES", "REFERENCE", "their references form a loop"},
};

// Longer loops are cut to this many names in the message.
constexpr int kListedLoopRows = 10;
constexpr int kCorrupt = 11; // SQLITE_CORRUPT
const QString kDamaged = QStringLiteral("damaged file: ");
// Follows a CAST directly, or a NOT, so the leading space is part of the SQL.
constexpr auto kInRange = " BETWEEN -2147483648 AND 2147483647";

QString rowText(const char *table, qint64 id)
{
    return QStringLiteral("%1 row %2: ").arg(QLatin1String(table)).arg(id);
}

void addLinkFindings(CppSQLite3DB &db, const LinkCheck &check, QStringList &findings)
{
    const QString column = QLatin1String(check.column);
    // Links beyond 32 bits are left to addRangeFindings, so that they are not reported twice. NULL
    // IDs are kept out of the subquery because NOT IN is never true against a list with a NULL,
    // which would hide every missing target. An operation 5 from an absent account 17 gives
    // "DAILYINPUT row 5: account 17 (From) is missing".
    CppSQLite3Query q = db.execQuery(
        QStringLiteral("SELECT CAST(ID AS INTEGER), %1 FROM %2 WHERE %1 IS NOT NULL AND (%3) AND "
                       "CAST(%1 AS INTEGER)%4 AND %1 NOT IN (SELECT ID FROM %5 WHERE ID IS NOT "
                       "NULL) ORDER BY ID")
            .arg(column, QLatin1String(check.table), QLatin1String(check.condition),
                 QLatin1String(kInRange), QLatin1String(check.target)));
    for (; !q.eof(); q.nextRow())
        findings << rowText(check.table, q.getInt64Field(0)) +
                        QString::fromLatin1(check.finding).arg(q.getInt64Field(1));
}

// One finding per loop, its rows in the order the links lead round it.
void addLoopFindings(CppSQLite3DB &db, const LoopCheck &check, QStringList &findings)
{
    std::vector<qint64> ids;
    std::vector<qint64> links;
    // Both columns are cast to integers so that IDs and links compare as the same type in the map
    // below.
    CppSQLite3Query q = db.execQuery(
        QStringLiteral("SELECT CAST(ID AS INTEGER), CAST(%1 AS INTEGER) FROM %2 WHERE ID IS NOT "
                       "NULL AND %1 IS NOT NULL ORDER BY ID")
            .arg(QLatin1String(check.column), QLatin1String(check.table)));
    for (; !q.eof(); q.nextRow()) {
        ids.push_back(q.getInt64Field(0));
        links.push_back(q.getInt64Field(1));
    }
    std::unordered_map<qint64, std::size_t> rowOf;
    // Maps an ID to its position in ids. If an ID occurs twice, the first row keeps it.
    for (std::size_t row = 0; row < ids.size(); ++row)
        rowOf.try_emplace(ids[row], row);
    std::vector<std::size_t> up(ids.size(), kNoRow);
    for (std::size_t row = 0; row < ids.size(); ++row) {
        // A link of 0 or to an absent row ends the chain here; absent targets are the business of
        // addLinkFindings.
        const auto target = rowOf.find(links[row]);
        if (links[row] != 0 && target != rowOf.end())
            up[row] = target->second;
    }
    // The walk below uses up[at] as an index without a test, so it relies on every marked row
    // having a target.
    std::vector<bool> onLoop = RowsOnLoops(up);
    for (std::size_t start = 0; start < ids.size(); ++start) {
        if (!onLoop[start])
            continue;
        QStringList listed;
        int rows = 0;
        // Clearing the marks on the way stops the walk when it is back at its start, and keeps the
        // outer loop from reporting the same loop again from another row. Accounts 3, 7 and 9
        // linked in a ring give the single line "ACCOUNTS rows 3, 7, 9: their parents form a
        // loop".
        for (std::size_t at = start; onLoop[at]; at = up[at]) {
            onLoop[at] = false;
            if (++rows <= kListedLoopRows)
                listed << QString::number(ids[at]);
        }
        QString names = listed.join(QStringLiteral(", "));
        // A loop of 13 rows lists ten and adds "and 3 more".
        if (rows > kListedLoopRows)
            names += QStringLiteral(" and %1 more").arg(rows - kListedLoopRows);
        findings << QStringLiteral("%1 rows %2: %3")
                        .arg(QLatin1String(check.table), names, QLatin1String(check.finding));
    }
}

void addRangeFindings(CppSQLite3DB &db, const Schema::Table &table, const Schema::Column &column,
                      QStringList &findings)
{
    const QString name = QLatin1String(column.name);
    // The constant completes NOT to NOT BETWEEN, so only values outside the 32-bit range are
    // selected; NULL is no finding.
    CppSQLite3Query q =
        db.execQuery(QStringLiteral("SELECT CAST(ID AS INTEGER) FROM %1 WHERE %2 IS NOT NULL AND "
                                    "CAST(%2 AS INTEGER) NOT%3 ORDER BY ID")
                         .arg(QLatin1String(table.name), name, QLatin1String(kInRange)));
    const QString what = column.primaryKey ? QStringLiteral("identifier") : name;
    for (; !q.eof(); q.nextRow())
        findings << rowText(table.name, q.getInt64Field(0)) + what +
                        QStringLiteral(" out of range");
}

void addTextFindings(CppSQLite3DB &db, const Schema::Table &table, const Schema::Column &column,
                     QStringList &findings)
{
    const QString name = QLatin1String(column.name);
    // SQLite stores a type per value, not per column, so typeof picks the values really held as
    // text and leaves out numbers, blobs and NULL.
    CppSQLite3Query q = db.execQuery(
        QStringLiteral("SELECT CAST(ID AS INTEGER), %2 FROM %1 WHERE typeof(%2) = 'text' "
                       "ORDER BY ID")
            .arg(QLatin1String(table.name), name));
    for (; !q.eof(); q.nextRow()) {
        // The raw bytes are tested, since a conversion to QString would already have replaced
        // invalid ones. A lone byte E9, an é in Windows-1252, is such a case.
        if (!QByteArrayView(q.getBytesField(1)).isValidUtf8())
            findings << rowText(table.name, q.getInt64Field(0)) + name +
                            QStringLiteral(" is not UTF-8 (read as Windows-1252)");
    }
}

} // namespace

// A file damaged past what the check can walk makes it fail; that is its finding then.
QStringList IntegrityFindings(CppSQLite3DB &db)
{
    QStringList findings;
    try {
        // A sound database answers with the single row "ok", which is filtered out below together
        // with the headings.
        for (CppSQLite3Query q = db.execQuery(QStringLiteral("PRAGMA quick_check")); !q.eof();
             q.nextRow()) {
            // A result may hold several lines under a heading that names the database.
            for (const QString &line : q.getStringField(0).split(u'\n', Qt::SkipEmptyParts)) {
                if (line != QLatin1String("ok") && !line.startsWith(QLatin1String("*** ")))
                    findings << kDamaged + line;
            }
        }
    } catch (const CppSQLite3Exception &e) {
        // Other errors, such as a locked file, say nothing about damage and are passed on.
        // Findings gathered before the corruption error are kept.
        if (e.errorCode() != kCorrupt)
            throw;
        findings << kDamaged + e.errorMessage();
    }
    return findings;
}

QStringList RecordFindings(CppSQLite3DB &db)
{
    QStringList findings;
    for (const LinkCheck &check : kLinks)
        addLinkFindings(db, check, findings);
    for (const LoopCheck &check : kLoops)
        addLoopFindings(db, check, findings);
    // Integer columns are checked for range and text columns for encoding; columns of other types
    // have no check of their own.
    for (const Schema::Table &table : Schema::tables()) {
        for (const Schema::Column &column : table.columns) {
            if (column.type == Schema::Integer)
                addRangeFindings(db, table, column, findings);
            else if (column.type == Schema::Text)
                addTextFindings(db, table, column, findings);
        }
    }
    return findings;
}

QStringList CheckDataFile(CppSQLite3DB &db)
{
    return IntegrityFindings(db) + RecordFindings(db);
}
