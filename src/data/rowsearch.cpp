/*
 * Searches rows of cells, and texts that arrive in pieces, ignoring letter case. RowSearch
 * prepares the matcher and the verdict on the first columns once, and then only reads them for
 * each row; the one-row function builds such an object for a single call.
 */
#include "data/rowsearch.h"

#include <algorithm>
#include <charconv>

namespace {

// Whether the decimal text of `column` occurs in `list`, without building a string.
bool columnListed(const QString &list, qsizetype column)
{
    // A 64-bit number takes at most 20 characters with its sign, so the conversion cannot run out
    // of room. No terminator is written, hence the explicit length below.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, column).ptr;
    return list.contains(QLatin1StringView(digits, end - digits));
}

} // namespace

bool TextContains(const QString &text, const QString &search)
{
    return text.contains(search, Qt::CaseInsensitive);
}

bool RowMatchesExcept(const QStringList &cells, const QString &search,
                      const QString &excludedColumns)
{
    return search.isEmpty() || RowSearch(search, excludedColumns).matches(cells);
}

RowSearch::RowSearch(const QString &search, const QString &excludedColumns)
    : m_search(search), m_matcher(search, Qt::CaseInsensitive), m_excludedColumns(excludedColumns)
{
    for (int column = 0; column < kPreparedColumns; ++column)
        m_excluded[size_t(column)] = columnListed(excludedColumns, column);
}

bool RowSearch::excluded(qsizetype column) const
{
    // Columns 0 to 63 were judged in the constructor; from 64 on the list is searched at each
    // call.
    return column < kPreparedColumns ? m_excluded[size_t(column)]
                                     : columnListed(m_excludedColumns, column);
}

bool RowSearch::matches(const QStringList &cells) const
{
    // Also covers a default-constructed object, which therefore matches every row, even one
    // without cells.
    if (m_search.isEmpty())
        return true;
    for (qsizetype column = 1; column < cells.size(); ++column) {
        if (!excluded(column) && m_matcher.indexIn(cells.at(column)) >= 0)
            return true;
    }
    return false;
}

TextSearchState NextTextSearchState(const TextSearchState &state, const QString &search,
                                    const QString &piece)
{
    if (state.found)
        return state;
    const QString text = state.tail + piece;
    if (TextContains(text, search))
        return {true, QString()};
    // A match across the boundary can use at most size - 1 earlier characters. Searching "cash",
    // the piece "petty ca" leaves " ca"; the next piece "sh" makes " cash", and it is found.
    return {false, text.right(std::max<qsizetype>(search.size() - 1, 0))};
}
