#pragma once

#include <vector>

#include <QString>

// A record's identifier with its name or full path.
struct searchitem
{
    int id = 0;
    QString text;
};

// Entries sorted by identifier, searched by binary search.
using LookupList = std::vector<searchitem>;

// One entry per row of `table` with its DESCRIPTION.
LookupList LoadLookupList(const QString &table);
// One entry per row of `queryText` (default: every row of `table`) with its full path: the
// `nameColumn` texts from the top level down, joined by "\". A parent outside the rows ends the
// path, and so does a parent met a second time on the way up.
LookupList LoadPathList(const QString &table, const QString &nameColumn,
                        const QString &queryText = QString());
// The entry's text; empty when no entry has `id`.
QString FindLookupText(const LookupList &list, int id);
