/*
 * Reads and writes category rows in a table that the caller names. The table name and the numbers
 * go into the SQL text, while the two free texts are bound as parameters, so a quote in a
 * description cannot end the statement early.
 */
#include "organizer/categoryrecord.h"

#include "data/database.h"
#include "data/deletebranch.h"
#include "data/recordreader.h"
#include "data/transaction.h"

namespace {

CategoryRecord readCategoryRow(const CppSQLite3Query &row)
{
    CategoryRecord category;
    category.ID = row.getIntField("ID");
    ReadTreeParams(row, category);
    category.TYPE = row.getIntField("TYPE");
    return category;
}

} // namespace

int InsertCategory(const QString &table, CategoryRecord &category)
{
    // The identifier is known only inside the callback, so the SQL text has to be built there. The
    // record is captured by reference, which is how the caller's copy gets its new ID.
    return InsertWithNextId(table, [&table, &category](int id) {
        category.ID = id;
        CppSQLite3Statement statement = SharedDb().compileStatement(
            QStringLiteral("INSERT INTO %1 (PARENT,ID,DESCRIPTION,SHORTCUT1,SHORTCUT2,OBSERVATIONS,"
                           "TYPE) VALUES (%2,%3,?,%4,%5,?,%6)")
                .arg(table)
                .arg(category.PARENT)
                .arg(category.ID)
                .arg(category.SHORTCUT1)
                .arg(category.SHORTCUT2)
                .arg(category.TYPE));
        // Bind positions count only the question marks, from 1: DESCRIPTION is 1 and OBSERVATIONS
        // 2, whatever %n markers stand between them.
        statement.bind(1, category.DESCRIPTION);
        statement.bind(2, category.OBSERVATIONS);
        statement.execDML();
    });
}

// Rewrites every column but the ID, so the record must be complete. An ID that no row has updates
// nothing.
void UpdateCategory(const QString &table, const CategoryRecord &category)
{
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE %1 SET PARENT = %2, DESCRIPTION = ?, SHORTCUT1 = %3, "
                       "SHORTCUT2 = %4, OBSERVATIONS = ?, TYPE = %5 WHERE ID = %6")
            .arg(table)
            .arg(category.PARENT)
            .arg(category.SHORTCUT1)
            .arg(category.SHORTCUT2)
            .arg(category.TYPE)
            .arg(category.ID));
    statement.bind(1, category.DESCRIPTION);
    statement.bind(2, category.OBSERVATIONS);
    statement.execDML();
}

CategoryRecord ReadCategory(const QString &table, int id)
{
    return ReadRecordById(table, id, &readCategoryRow);
}

std::vector<CategoryRecord> ReadCategoriesOfKind(const QString &table, int kind)
{
    return ReadRecords(table,
                       QStringLiteral("SELECT * FROM %1 WHERE TYPE = %2").arg(table).arg(kind),
                       &readCategoryRow);
}

void DeleteCategoryTree(const QString &table, int id)
{
    // The categories below and the category's own row are deleted under one transaction. If either
    // delete throws, commit is not reached.
    WriteTransaction transaction;
    DeleteBranch(table, id);
    SharedDb().execDML(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ID = ") +
                       QString::number(id));
    transaction.commit();
}
