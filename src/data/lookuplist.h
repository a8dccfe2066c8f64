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

// One entry per row of `table` with its DESCRIPTION; a row with an integer out of range is
// left out as a data error. The full paths of a hierarchy are a PathList (data/pathlist.h).
LookupList LoadLookupList(const QString &table);
// The entry's text; empty when no entry has `id`.
QString FindLookupText(const LookupList &list, int id);
