#pragma once

#include <bitset>

#include <QString>
#include <QStringList>
#include <QStringMatcher>

// True when `text` contains `search`, ignoring letter case (as the grids' search does); an
// empty search is in every text.
bool TextContains(const QString &text, const QString &search);
// True when `search` is empty or a cell from column 1 on contains it, skipping each column
// whose decimal number occurs anywhere in `excludedColumns` (so "12" skips 1, 2 and 12).
// Column 0 holds the identifier and is never searched.
bool RowMatchesExcept(const QStringList &cells, const QString &search,
                      const QString &excludedColumns);

// RowMatchesExcept with its search text and excluded columns prepared once, for a pass over
// many rows.
class RowSearch
{
  public:
    RowSearch() = default;
    RowSearch(const QString &search, const QString &excludedColumns);

    bool matches(const QStringList &cells) const;

  private:
    static constexpr int kPreparedColumns = 64;
    bool excluded(qsizetype column) const;

    QString m_search;
    QStringMatcher m_matcher;
    QString m_excludedColumns;
    std::bitset<kPreparedColumns> m_excluded;
};
// TextContains worked out while a text is built piece by piece (a path from its names): whether
// the search was found, and the end of the text that a later piece could complete it with.
struct TextSearchState
{
    bool found = false;
    QString tail;
};
TextSearchState NextTextSearchState(const TextSearchState &state, const QString &search,
                                    const QString &piece);
