/*
 * Tests a grid row's category cell against a path, then its cells against the search text.
 */
#include "organizer/categoryrowfilter.h"

#include "data/pathmatch.h"

CategoryRowFilter::CategoryRowFilter(int categoryColumn, const QString &categoryPath,
                                     const QString &search)
    : m_categoryColumn(categoryColumn), m_categoryPath(categoryPath),
      m_search(search, QString::number(categoryColumn))
{
}

bool CategoryRowFilter::passes(const QStringList &cells) const
{
    // QStringList::value gives an empty text for a column the row lacks.
    return PathMatches(cells.value(m_categoryColumn), m_categoryPath) && m_search.matches(cells);
}
