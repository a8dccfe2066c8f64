#pragma once

#include <QString>
#include <QStringList>

#include "data/rowsearch.h"

// The filter of the contacts and notes lists: the row's category cell is the chosen group's
// path or lies below it (any row when no group is chosen), and the search text occurs in a
// cell other than the identifier and the category. Prepared once for a pass over the rows.
class CategoryRowFilter
{
  public:
    // Lets every row through.
    CategoryRowFilter() = default;
    CategoryRowFilter(int categoryColumn, const QString &categoryPath, const QString &search);

    bool passes(const QStringList &cells) const;

  private:
    int m_categoryColumn = 0;
    QString m_categoryPath;
    RowSearch m_search;
};
