#pragma once

#include <QString>
#include <QStringList>

// The filter of the contacts and notes lists: the row's category cell is the chosen group's
// path or lies below it (any row when no group is chosen), and the search text occurs in a
// cell other than the identifier and the category.
bool CategoryRowPasses(const QStringList &cells, int categoryColumn, const QString &categoryPath,
                       const QString &search);
