#pragma once

#include <functional>
#include <vector>

#include "finance/dailyinputrecord.h"

// Every DAILYINPUT row in memory, in the engine's order (ascending ID), read with one query;
// the rows of the Data view and the records its statistics total. The Data view keeps it in
// step with its grid: the record at position p is the grid's data row p + 1.
class DailyInputTable
{
  public:
    // Called now and then while loading, with the number of records read so far.
    using Progress = std::function<void(qint64 records)>;

    // Replaces the rows by those of the shared connection; its errors pass unchanged.
    void Load(const Progress &progress = {});
    // The highest ID of the table in the file (the number of records a load will read when
    // none was ever deleted).
    static qint64 ExpectedCount();

    const std::vector<DailyInputRecord> &records() const { return m_records; }
    // The first record of that ID, or nullptr when there is none. Fastest when asked for the
    // IDs in ascending order.
    const DailyInputRecord *find(int id) const;

    void append(const DailyInputRecord &record);
    // Rewrites the record at `position` with one of the same ID.
    void replace(size_t position, const DailyInputRecord &record);
    void removeAt(size_t position);

  private:
    std::vector<DailyInputRecord> m_records;
    std::vector<int> m_byId;   // positions in m_records, stable-sorted by ID
    mutable size_t m_next = 0; // in m_byId: after the last one found
};
