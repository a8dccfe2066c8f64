#include "finance/dailyinputtable.h"

#include <algorithm>
#include <numeric>

#include "data/database.h"
#include "finance/dailyinputstatements.h"

namespace {

// Records between two progress reports.
constexpr size_t kProgressStep = 1 << 15;
// Room is reserved for at most this many records: the highest ID of a strange file may be far
// above its number of rows.
constexpr qint64 kMostReserved = 1 << 24;

} // namespace

void DailyInputTable::Load(const Progress &progress)
{
    m_records.clear();
    m_next = 0;
    // Growing a vector of a million records copies them several times; the pages reserved and
    // never filled cost no memory.
    m_records.reserve(size_t(std::clamp<qint64>(ExpectedCount(), 0, kMostReserved)));
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT * FROM DAILYINPUT"));
    const DailyInputRowReader reader(query);
    for (; !query.eof(); query.nextRow()) {
        DailyInputRecord record = reader.read();
        if (!RowInRange(query, QStringLiteral("DAILYINPUT")))
            continue;
        m_records.push_back(std::move(record));
        if (progress && m_records.size() % kProgressStep == 0)
            progress(qint64(m_records.size()));
    }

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

qint64 DailyInputTable::ExpectedCount()
{
    return SharedDb().execScalar(QStringLiteral("SELECT MAX(ID) FROM DAILYINPUT"));
}

void DailyInputTable::append(const DailyInputRecord &record)
{
    const int position = int(m_records.size());
    m_records.push_back(record);
    // A new record has the highest ID, so this is nearly always the end.
    const auto at =
        std::upper_bound(m_byId.begin(), m_byId.end(), record.ID, [this](int wanted, int other) {
            return wanted < m_records[size_t(other)].ID;
        });
    m_byId.insert(at, position);
    m_next = 0;
}

void DailyInputTable::replace(size_t position, const DailyInputRecord &record)
{
    if (position < m_records.size() && m_records[position].ID == record.ID)
        m_records[position] = record;
}

void DailyInputTable::removeAt(size_t position)
{
    if (position >= m_records.size())
        return;
    m_records.erase(m_records.begin() + std::ptrdiff_t(position));
    const int removed = int(position);
    m_byId.erase(std::remove(m_byId.begin(), m_byId.end(), removed), m_byId.end());
    for (int &other : m_byId) {
        if (other > removed)
            --other;
    }
    m_next = 0;
}
