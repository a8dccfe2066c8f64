#pragma once

#include <QString>
#include <QStringList>

// True when `text` contains `search`, ignoring letter case (as the grids' search does); an
// empty search is in every text.
bool TextContains(const QString &text, const QString &search);
// True when `search` is empty or a cell from column 1 on contains it, skipping each column
// whose decimal number occurs anywhere in `excludedColumns` (so "12" skips 1, 2 and 12).
// Column 0 holds the identifier and is never searched.
bool RowMatchesExcept(const QStringList &cells, const QString &search,
                      const QString &excludedColumns);
