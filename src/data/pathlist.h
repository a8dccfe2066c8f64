#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QString>

#include "data/branchwalk.h"

// The full paths of a hierarchy's rows ("Bank\Savings\Deposit": the names from the top level
// down, joined by "\"), kept as the rows' links and names so that it costs the space of the
// rows however deep they nest; a path's text is made when it is first asked for.
// A row's path holds the names met walking up from it, a "\" before each but those that
// follow an empty path. The walk ends at the top level
// (PARENT 0), at a parent that is not among the rows, and before a row would come round a
// second time, so each row of a loop walks from itself round the loop.
class PathList
{
  public:
    struct Row
    {
        int id = 0;
        int parent = 0;
        QString name;
    };

    PathList() = default;
    explicit PathList(std::vector<Row> rows);

    bool empty() const { return m_rows.empty(); }
    std::size_t size() const { return m_rows.size(); }
    int idAt(std::size_t row) const { return m_rows[row].id; }
    // The path of the first row with `id`; empty when no row has it.
    QString text(int id) const;
    QString textAt(std::size_t row) const;
    std::optional<std::size_t> rowOf(int id) const;
    // For every row, whether its path is `chosenPath` or lies below it (PathMatches), judged in
    // one pass without making the paths' texts.
    std::vector<bool> matchesPath(const QString &chosenPath) const;

    // For every row, in row order, `step(state, name, first)` applied to the names of its path
    // from the top down, starting from `start`; `first` is true while the path is still empty,
    // so no "\" goes before the name. Linear in the rows, except that a row on a loop walks its
    // whole loop.
    template <typename State, typename Step>
    std::vector<State> fold(const State &start, Step &&step) const;

  private:
    // The rows of the path of `row`, from the top down.
    std::vector<std::size_t> pathRows(std::size_t row) const;

    std::vector<Row> m_rows;
    std::vector<std::size_t> m_up;
    std::vector<bool> m_onLoop;
    std::vector<std::size_t> m_topDown; // the rows on no loop, each after its parent
    std::unordered_map<int, std::size_t> m_rowOfId;
    mutable std::unordered_map<std::size_t, QString> m_texts;
};

// One entry per row of `queryText` (default: every row of `table` by ID) with the `nameColumn`
// text; a row with an integer out of range is left out as a data error.
PathList LoadPathList(const QString &table, const QString &nameColumn,
                      const QString &queryText = QString());
// The entry's path; empty when no entry has `id`.
QString FindLookupText(const PathList &list, int id);

template <typename State, typename Step>
std::vector<State> PathList::fold(const State &start, Step &&step) const
{
    std::vector<State> states(m_rows.size(), start);
    std::vector<bool> emptyPath(m_rows.size(), true);
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (!m_onLoop[row])
            continue;
        State state = start;
        bool empty = true;
        for (std::size_t at : pathRows(row)) {
            state = step(state, m_rows[at].name, empty);
            empty = empty && m_rows[at].name.isEmpty();
        }
        states[row] = std::move(state);
        emptyPath[row] = empty;
    }
    for (std::size_t row : m_topDown) {
        const std::size_t parent = m_up[row];
        const bool first = parent == kNoRow || emptyPath[parent];
        states[row] = step(parent == kNoRow ? start : states[parent], m_rows[row].name, first);
        emptyPath[row] = first && m_rows[row].name.isEmpty();
    }
    return states;
}
