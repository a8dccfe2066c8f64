#include "data/rowsearch.h"

bool TextContains(const QString &text, const QString &search)
{
    return text.contains(search, Qt::CaseInsensitive);
}

bool RowMatchesExcept(const QStringList &cells, const QString &search,
                      const QString &excludedColumns)
{
    if (search.isEmpty())
        return true;
    for (qsizetype column = 1; column < cells.size(); ++column) {
        if (excludedColumns.contains(QString::number(column)))
            continue;
        if (TextContains(cells.at(column), search))
            return true;
    }
    return false;
}
