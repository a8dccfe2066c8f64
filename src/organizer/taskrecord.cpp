/*
 * Moves tasks between TaskRecord and the TASKDATA table. Both reading functions hand ReadTaskRow()
 * to the shared readers as a callback, so a single entry and the whole table are decoded alike.
 * Inserting and updating build their SQL text separately but share bindValues(), which ties ?1 to
 * ?6 to the same fields in both.
 */
#include "organizer/taskrecord.h"

#include "data/database.h"
#include "data/decimalrounding.h"
#include "data/recordreader.h"

namespace {

// Texts and the two percentages are bound; codes and identifiers stand in the text.
void bindValues(CppSQLite3Statement &statement, const TaskRecord &task)
{
    statement.bind(1, task.NAME);
    statement.bind(2, task.START_DATE);
    statement.bind(3, task.FINISH_DATE);
    // Only the bound value is rounded: 33.337 is stored as 33.34 while the record keeps 33.337.
    statement.bind(4, RoundToDecimals(task.COMPLETED, 2));
    statement.bind(5, RoundToDecimals(task.WEIGHT, 2));
    statement.bind(6, task.OBSERVATIONS);
}

} // namespace

TaskRecord ReadTask(int id)
{
    return ReadRecordById(QStringLiteral("TASKDATA"), id, &ReadTaskRow);
}

TaskRecord ReadTaskRow(const CppSQLite3Query &row)
{
    TaskRecord task;
    // Fields are fetched by column name, so the column order that SELECT * yields does not matter.
    task.ID = row.getIntField("ID");
    task.PARENT = row.getIntField("PARENT");
    task.CATEGORY = row.getIntField("CATEGORY");
    task.NAME = row.getStringField("NAME");
    task.START_DATE = row.getStringField("START_DATE");
    task.FINISH_DATE = row.getStringField("FINISH_DATE");
    task.PRIO = row.getIntField("PRIO");
    task.COMPLETED = row.getFloatField("COMPLETED");
    task.ALLOCATEDTO = row.getIntField("ALLOCATEDTO");
    task.DIFFICULTY = row.getIntField("DIFFICULTY");
    task.WEIGHT = row.getFloatField("WEIGHT");
    task.TYPE = row.getIntField("TYPE");
    task.OBSERVATIONS = row.getStringField("OBSERVATIONS");
    return task;
}

std::vector<TaskRecord> ReadAllTasks()
{
    return ReadRecords(QStringLiteral("TASKDATA"), QStringLiteral("SELECT * FROM TASKDATA"),
                       &ReadTaskRow);
}

int InsertTask(TaskRecord &task)
{
    return InsertWithNextId(QStringLiteral("TASKDATA"), [&task](int id) {
        // The ID has to be set before the text is built, because the text takes it from the
        // record; the caller's record keeps it afterwards.
        task.ID = id;
        // Each arg() fills the lowest %n left, so the calls must follow the numbering; the ?n
        // marks stay untouched for bindValues().
        CppSQLite3Statement statement = SharedDb().compileStatement(
            QStringLiteral(
                "INSERT INTO TASKDATA (ID,PARENT,CATEGORY,NAME,START_DATE,FINISH_DATE,PRIO,"
                "COMPLETED,ALLOCATEDTO,DIFFICULTY,TYPE,WEIGHT,OBSERVATIONS) "
                "VALUES (%1,%2,%3,?1,?2,?3,%4,?4,%5,%6,%7,?5,?6)")
                .arg(task.ID)
                .arg(task.PARENT)
                .arg(task.CATEGORY)
                .arg(task.PRIO)
                .arg(task.ALLOCATEDTO)
                .arg(task.DIFFICULTY)
                .arg(task.TYPE));
        bindValues(statement, task);
        statement.execDML();
    });
}

void UpdateTask(const TaskRecord &task)
{
    // Here ID is %7 and so the last argument, unlike in the insert, where it is %1.
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE TASKDATA SET PARENT = %1, CATEGORY = %2, NAME = ?1, "
                       "START_DATE = ?2, FINISH_DATE = ?3, PRIO = %3, COMPLETED = ?4, "
                       "ALLOCATEDTO = %4, DIFFICULTY = %5, TYPE = %6, WEIGHT = ?5, "
                       "OBSERVATIONS = ?6 WHERE ID = %7")
            .arg(task.PARENT)
            .arg(task.CATEGORY)
            .arg(task.PRIO)
            .arg(task.ALLOCATEDTO)
            .arg(task.DIFFICULTY)
            .arg(task.TYPE)
            .arg(task.ID));
    bindValues(statement, task);
    statement.execDML();
}

void DeleteTask(int id)
{
    SharedDb().execDML(QStringLiteral("DELETE FROM TASKDATA WHERE ID = %1").arg(id));
}
