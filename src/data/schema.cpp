/*
 * Declares the tables of a data file and brings a database up to that declaration. One function
 * compares the two and lists the SQL statements still needed; the file is current when that list
 * is empty, and otherwise the statements run inside one transaction. Upgrades only add tables and
 * columns: a column of a different type, or one that is not declared, stays as it is.
 */
#include "data/schema.h"

#include <array>

#include <QStringList>

#include "data/database.h"
#include "data/transaction.h"

namespace Schema {
namespace {

// The order here is the column order of a newly created table. In an upgraded file an added column
// comes last instead, so columns have to be found by name, not by position.
constexpr std::array kAccounts{
    Column{"PARENT", Integer},   Column{"ID", Integer, true},  Column{"ACCTYPE", Integer},
    Column{"DESCRIPTION", Text}, Column{"SHORTCUT1", Integer}, Column{"SHORTCUT2", Integer},
    Column{"ID_CUR", Integer},   Column{"OBSERVATIONS", Text},
};
constexpr std::array kCurrencies{
    Column{"ID", Integer, true},  Column{"CURTYPE", Integer},   Column{"PREFIX", Text},
    Column{"DESCRIPTION", Text},  Column{"REFERENCE", Integer}, Column{"VALUE", Float},
    Column{"OBSERVATIONS", Text},
};
constexpr std::array kDailyInput{
    Column{"ID", Integer, true},  Column{"DATE", Text},          Column{"OPERID", Integer},
    Column{"ACCFROM", Integer},   Column{"ACCTO", Integer},      Column{"OPERTYPE", Integer},
    Column{"VALUE", Float},       Column{"CUR_EXCHANGE", Float}, Column{"CUR_COMISSION", Float},
    Column{"OBSERVATIONS", Text},
};
constexpr std::array kContactsCat{
    Column{"PARENT", Integer},    Column{"ID", Integer, true},  Column{"DESCRIPTION", Text},
    Column{"SHORTCUT1", Integer}, Column{"SHORTCUT2", Integer}, Column{"TYPE", Integer},
    Column{"OBSERVATIONS", Text},
};
constexpr std::array kContacts{
    Column{"ID", Integer, true}, Column{"CATEGORY", Integer},  Column{"NAME", Text},
    Column{"SURNAME", Text},     Column{"PHONE", Text},        Column{"ADDRESS", Text},
    Column{"MAILS", Text},       Column{"OBSERVATIONS", Text},
};
constexpr std::array kNotes{
    Column{"ID", Integer, true},
    Column{"CATEGORY", Integer},
    Column{"NAME", Text},
    Column{"OBSERVATIONS", Text},
};
constexpr std::array kTaskData{
    Column{"ID", Integer, true},   Column{"PARENT", Integer},  Column{"CATEGORY", Integer},
    Column{"NAME", Text},          Column{"START_DATE", Text}, Column{"FINISH_DATE", Text},
    Column{"PRIO", Integer},       Column{"COMPLETED", Float}, Column{"ALLOCATEDTO", Integer},
    Column{"DIFFICULTY", Integer}, Column{"WEIGHT", Float},    Column{"TYPE", Integer},
    Column{"OBSERVATIONS", Text},
};

// A column array takes effect only through its entry here, since the upgrade goes through this
// list. Missing tables are created in this order.
const std::array kTables{
    Table{"ACCOUNTS", kAccounts},     Table{"CURRENCIES", kCurrencies},
    Table{"DAILYINPUT", kDailyInput}, Table{"CONTACTSCAT", kContactsCat},
    Table{"CONTACTS", kContacts},     Table{"NOTES", kNotes},
    Table{"TASKDATA", kTaskData},
};

// Indexed by a column's type code, code 0 giving TEXT and code 3 FLOAT, so reordering these texts
// would change the type that new columns are declared with.
constexpr std::array kTypeTexts{"TEXT", "NUMERIC", "INTEGER", "FLOAT"};

} // namespace

// Upper-cased names of the table's columns, read from one step of "SELECT * FROM ".
QStringList existingColumns(CppSQLite3DB &db, const QString &table)
{
    CppSQLite3Query query = db.execQuery(QStringLiteral("SELECT * FROM ") + table);
    QStringList names;
    for (int i = 0; i < query.numFields(); ++i)
        names << query.fieldName(i).toUpper();
    return names;
}

std::span<const Table> tables()
{
    return kTables;
}

QString columnTypeText(int code)
{
    // A code outside the table gives an empty text instead of reading past the array's end.
    if (code < 0 || code >= int(kTypeTexts.size()))
        return QString();
    return QString::fromLatin1(kTypeTexts[code]);
}

// Builds the statement from the declaration alone: for NOTES it begins "CREATE TABLE NOTES(ID "
// and holds four definitions separated by commas. The names go in unquoted, so they must be plain
// SQL identifiers.
QString createStatement(const Table &table)
{
    QStringList definitions;
    for (const Column &column : table.columns) {
        QString definition = QString::fromLatin1(column.name) + u' ' + columnTypeText(column.type);
        if (column.primaryKey)
            definition += QStringLiteral(" PRIMARY KEY");
        definitions << definition;
    }
    return QStringLiteral("CREATE TABLE %1(%2)")
        .arg(QString::fromLatin1(table.name), definitions.join(u','));
}

} // namespace Schema

namespace {

// What brings the file up to the declared tables, in upgrade order: a creation per missing
// table, an ALTER per missing declared column.
QStringList upgradeStatements(CppSQLite3DB &db)
{
    QStringList statements;
    for (const Schema::Table &table : Schema::tables()) {
        const QString name = QString::fromLatin1(table.name);
        // A missing table is created with all its columns at once. Its columns must not be asked
        // for, because selecting from a table that does not exist is an error.
        if (!db.tableExists(name)) {
            statements << Schema::createStatement(table);
            continue;
        }
        const QStringList present = Schema::existingColumns(db, name);
        for (const Schema::Column &column : table.columns) {
            const QString columnName = QString::fromLatin1(column.name);
            // Both sides are upper-cased because SQLite ignores the case of column names: adding
            // "Prio" beside "PRIO" would fail as a duplicate. Rows already in the table hold NULL
            // in the added column, as no default is given.
            if (!present.contains(columnName.toUpper()))
                statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(name, columnName, Schema::columnTypeText(column.type));
        }
    }
    return statements;
}

} // namespace

bool SchemaIsCurrent(CppSQLite3DB &db)
{
    // Compares the whole declaration with the file on each call, with a query for every table
    // present, and executes none of the statements it collects.
    return upgradeStatements(db).isEmpty();
}

void EnsureSchema()
{
    EnsureSchema(SharedDb());
}

// A current file is only read, so one without write permission still opens.
void EnsureSchema(CppSQLite3DB &db)
{
    if (SchemaIsCurrent(db))
        return;
    WriteTransaction transaction(db);
    // The list is worked out again inside the transaction, so it describes the file as it is now
    // and not as the first check saw it; repeating an ADD COLUMN would fail. It is complete before
    // the first statement runs.
    for (const QString &statement : upgradeStatements(db))
        db.execDML(statement);
    // Reached only after the last statement, so the upgrade is committed as a whole.
    transaction.commit();
}

// Ask this before EnsureSchema, which creates both tables looked for here and so makes the answer
// false. A database without tables is not foreign but new, and one of the two tables is enough to
// recognise a file.
bool IsForeignDataFile(CppSQLite3DB &db)
{
    // "_" stands for any character in LIKE, so it is escaped: only names beginning with "sqlite_",
    // which SQLite reserves for itself, are left out, while a table named "sqlitedata" counts.
    const int tables = db.execScalar(QStringLiteral(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\'"));
    return tables > 0 && !db.tableExists(QStringLiteral("ACCOUNTS")) &&
           !db.tableExists(QStringLiteral("DAILYINPUT"));
}
