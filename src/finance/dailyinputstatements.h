#pragma once

#include "data/cppsqlite3.h"
#include "finance/dailyinputrecord.h"

// Statements on DAILYINPUT through the shared connection. User texts are bound, amounts are
// stored rounded to 5 decimals; database errors pass to the caller.

// Gives the record the table's next identifier, inserts it and returns that identifier.
int InsertDailyInput(DailyInputRecord &record);
// Rewrites the row of the record's ID (not the ID itself); no row changes when none has it.
void UpdateDailyInput(const DailyInputRecord &record);
// Fills every field but ID from the row of `id`; a missing row gives the NULL defaults.
void ReadDailyInput(int id, DailyInputRecord &record);
void DeleteDailyInput(int id);

// The insert of InsertDailyInput compiled once, for many rows whose identifiers the caller
// has taken.
class DailyInputInsert
{
  public:
    DailyInputInsert();
    // Inserts the record with its own ID.
    void insert(const DailyInputRecord &record);

  private:
    CppSQLite3Statement m_statement;
};

// Reads DAILYINPUT rows of a "SELECT *" cursor, resolving the column names once.
class DailyInputRowReader
{
  public:
    explicit DailyInputRowReader(const CppSQLite3Query &cursor);
    // The cursor's current row, ID included; NULLs as 0, 0.0 and the empty text.
    DailyInputRecord read() const;

  private:
    const CppSQLite3Query &m_cursor;
    int m_id, m_operId, m_accFrom, m_accTo, m_operType, m_value, m_exchange, m_commission,
        m_observations, m_date;
};
