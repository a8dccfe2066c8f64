#include "finance/dailyinputtable.h"

#include <algorithm>
#include <numeric>

#include "data/database.h"
#include "finance/dailyinputstatements.h"

void DailyInputTable::Load()
{
    m_records.clear();
    m_next = 0;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT * FROM DAILYINPUT"));
    const DailyInputRowReader reader(query);
    for (; !query.eof(); query.nextRow())
        m_records.push_back(reader.read());

    m_byId.resize(m_records.size());
    std::iota(m_byId.begin(), m_byId.end(), 0);
    const auto byId = [this](int a, int b) { return m_records[a].ID < m_records[b].ID; };
    // A file whose ID is not its row key may return the rows in any order.
    if (!std::is_sorted(m_byId.begin(), m_byId.end(), byId))
        std::stable_sort(m_byId.begin(), m_byId.end(), byId);
}

const DailyInputRecord *DailyInputTable::find(int id) const
{
    // The shown rows come in grid order, which is mostly ascending ID.
    if (m_next < m_byId.size() && m_records[size_t(m_byId[m_next])].ID == id &&
        (m_next == 0 || m_records[size_t(m_byId[m_next - 1])].ID != id))
        return &m_records[size_t(m_byId[m_next++])];
    const auto found =
        std::lower_bound(m_byId.begin(), m_byId.end(), id, [this](int position, int wanted) {
            return m_records[position].ID < wanted;
        });
    if (found == m_byId.end() || m_records[size_t(*found)].ID != id)
        return nullptr;
    m_next = size_t(found - m_byId.begin()) + 1;
    return &m_records[size_t(*found)];
}
