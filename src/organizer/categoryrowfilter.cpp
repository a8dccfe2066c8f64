#include "organizer/categoryrowfilter.h"

#include "data/pathmatch.h"
#include "data/rowsearch.h"

bool CategoryRowPasses(const QStringList &cells, int categoryColumn, const QString &categoryPath,
                       const QString &search)
{
    return PathMatches(cells.value(categoryColumn), categoryPath) &&
           RowMatchesExcept(cells, search, QString::number(categoryColumn));
}
