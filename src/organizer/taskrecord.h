#pragma once

#include <vector>

#include <QString>

class CppSQLite3Query;

// One row of TASKDATA: a project, function or task. Entries form their own tree through PARENT
// and are filed under a calendar group through CATEGORY.
struct TaskRecord
{
    int ID = 0;
    int PARENT = 0; // 0 at the top level
    int CATEGORY = 0;
    QString NAME;
    QString START_DATE;  // "YYYY-MM-DD HH:MM"
    QString FINISH_DATE; // "YYYY-MM-DD HH:MM"
    int PRIO = 0;
    double COMPLETED = 0.0; // percent, stored to 2 decimals
    int ALLOCATEDTO = 0;    // a contact's ID, -1 for none
    int DIFFICULTY = 0;
    double WEIGHT = 0.0; // stored to 2 decimals
    int TYPE = 0;        // 0 project, 1 function, 2 task
    QString OBSERVATIONS;
};

// The row with `id`; empty texts and zeros (with that ID) when there is none.
TaskRecord ReadTask(int id);
// The cursor's current TASKDATA row; NULLs read as 0, 0.0 and the empty text.
TaskRecord ReadTaskRow(const CppSQLite3Query &row);
// Every entry in the engine's order.
std::vector<TaskRecord> ReadAllTasks();
// Gives the record the table's next identifier, inserts it and returns the identifier.
int InsertTask(TaskRecord &task);
void UpdateTask(const TaskRecord &task);
// Deletes that entry only; entries below it keep their PARENT.
void DeleteTask(int id);
