/*
 * Turns rows linked by parent id into full paths. The constructor resolves the ids to row indexes
 * once, marks the rows on loops and lays out the others parent first. A fold over all rows then
 * takes one step per row of that layout, while the text of a single path is made by walking up
 * from its row and is kept for the next request.
 */
#include "data/pathlist.h"

#include <algorithm>

#include "data/database.h"
#include "data/pathmatch.h"

PathList::PathList(std::vector<Row> rows) : m_rows(std::move(rows))
{
    // try_emplace keeps the first row of a repeated id: children attach to that one, and later
    // rows can be reached by row index only.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rowOfId.try_emplace(m_rows[i].id, i);
    m_up.assign(m_rows.size(), kNoRow);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const auto parent = m_rowOfId.find(m_rows[i].parent);
        // Parent 0 means the top level even if some row has id 0. An unknown parent leaves kNoRow,
        // so the row starts a path of its own.
        if (m_rows[i].parent != 0 && parent != m_rowOfId.end())
            m_up[i] = parent->second;
    }
    m_onLoop = RowsOnLoops(m_up);

    // Breadth first from the rows whose path does not go on through a parent's.
    std::vector<std::vector<std::size_t>> children(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_onLoop[i])
            continue;
        if (m_up[i] == kNoRow)
            m_topDown.push_back(i);
        else
            children[m_up[i]].push_back(i);
    }
    // Rows hanging off a loop start here too. If A and B are each other's parent and C is under A,
    // only C is queued; fold works out A and B beforehand, so C finds its parent's state ready.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_onLoop[i])
            m_topDown.insert(m_topDown.end(), children[i].begin(), children[i].end());
    }
    // The list is its own queue and grows while it is read, so it is walked by index: an insert
    // may move its elements. `below` refers into `children`, which stays put.
    for (std::size_t next = 0; next < m_topDown.size(); ++next) {
        const std::vector<std::size_t> &below = children[m_topDown[next]];
        m_topDown.insert(m_topDown.end(), below.begin(), below.end());
    }
}

std::vector<std::size_t> PathList::pathRows(std::size_t row) const
{
    std::vector<std::size_t> path;
    WalkUp(
        row, [this](std::size_t at) { return m_up[at]; },
        [this](std::size_t at) { return bool(m_onLoop[at]); },
        [&path](std::size_t at) { path.push_back(at); });
    std::reverse(path.begin(), path.end());
    return path;
}

QString PathList::textAt(std::size_t row) const
{
    const auto known = m_texts.find(row);
    if (known != m_texts.end())
        return known->second;
    const std::vector<std::size_t> path = pathRows(row);
    // One "\" between each two names: "Bank" and "Savings" need 1 + 4 + 7 = 12. Empty names at the
    // top make this slightly too large, which only affects the reservation.
    qsizetype length = qsizetype(path.size()) - 1;
    for (std::size_t at : path)
        length += m_rows[at].name.size();
    QString text;
    text.reserve(length);
    for (std::size_t at : path) {
        // Asks whether the text is empty, not whether this is the first name. fold tracks the same
        // condition in emptyPath, so the two must change together.
        if (!text.isEmpty())
            text += u'\\';
        text += m_rows[at].name;
    }
    // Fills the cache from a const method, so simultaneous calls on one list need a lock around
    // them.
    return m_texts.emplace(row, text).first->second;
}

QString PathList::text(int id) const
{
    const auto row = m_rowOfId.find(id);
    return row == m_rowOfId.end() ? QString() : textAt(row->second);
}

std::optional<std::size_t> PathList::rowOf(int id) const
{
    const auto row = m_rowOfId.find(id);
    return row == m_rowOfId.end() ? std::nullopt : std::optional<std::size_t>(row->second);
}

std::vector<bool> PathList::matchesPath(const QString &chosenPath) const
{
    // With "Work" chosen, the name "Workshop" agrees on 4 characters and diverges at "s", where a
    // "\" is wanted.
    const std::vector<PathMatchState> states =
        fold(PathMatchState(), [&](const PathMatchState &above, const QString &name, bool first) {
            return NextPathMatchState(above, chosenPath, name, first);
        });
    std::vector<bool> matches(states.size());
    for (std::size_t row = 0; row < states.size(); ++row)
        matches[row] = PathMatchesState(states[row], chosenPath);
    return matches;
}

PathList LoadPathList(const QString &table, const QString &nameColumn, const QString &queryText)
{
    // A caller's own query must return ID, PARENT and the name column; `table` still goes to the
    // range check. Row order matters, as it decides which row of a repeated id is found.
    const QString sql = queryText.isEmpty() ? QStringLiteral("SELECT * FROM ") + table +
                                                  QStringLiteral(" ORDER BY ID")
                                            : queryText;
    std::vector<PathList::Row> rows;
    CppSQLite3Query query = SharedDb().execQuery(sql);
    const int idColumn = query.fieldIndex("ID");
    const int parentColumn = query.fieldIndex("PARENT");
    const int nameIndex = query.fieldIndex(nameColumn.toStdString());
    for (; !query.eof(); query.nextRow()) {
        PathList::Row row{query.getIntField(idColumn), query.getIntField(parentColumn),
                          query.getStringField(nameIndex)};
        if (RowInRange(query, table))
            rows.push_back(std::move(row));
    }
    return PathList(std::move(rows));
}

QString FindLookupText(const PathList &list, int id)
{
    return list.text(id);
}
