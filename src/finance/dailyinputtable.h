#pragma once

#include <vector>

#include "finance/dailyinputrecord.h"

// Every DAILYINPUT row in memory, in the engine's order (ascending ID), read with one query;
// the rows of the Data view and the records its statistics total.
class DailyInputTable
{
  public:
    // Replaces the rows by those of the shared connection; its errors pass unchanged.
    void Load();

    const std::vector<DailyInputRecord> &records() const { return m_records; }
    // The first record of that ID, or nullptr when there is none. Fastest when asked for the
    // IDs in ascending order.
    const DailyInputRecord *find(int id) const;

  private:
    std::vector<DailyInputRecord> m_records;
    std::vector<int> m_byId;   // positions in m_records, stable-sorted by ID
    mutable size_t m_next = 0; // in m_byId: after the last one found
};
