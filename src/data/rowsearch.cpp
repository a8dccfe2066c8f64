#include "data/rowsearch.h"

bool TextContains(const QString &text, const QString &search)
{
    return text.toUpper().contains(search.toUpper());
}

bool RowMatchesExcept(const QStringList &cells, const QString &search,
                      const QString &excludedColumns)
{
    if (search.isEmpty())
        return true;
    const QString wanted = search.toUpper();
    for (qsizetype column = 1; column < cells.size(); ++column) {
        if (excludedColumns.contains(QString::number(column)))
            continue;
        if (cells.at(column).toUpper().contains(wanted))
            return true;
    }
    return false;
}
