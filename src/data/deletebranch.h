#pragma once

#include <vector>

#include <QString>

// The identifiers of every descendant of record `id` of `table` (not the record itself), in
// pre-order. Looping links end the walk.
std::vector<int> BranchIds(const QString &table, int id);

// Deletes every descendant of record `id` of `table` (not the record itself): children before
// grandchildren, in pre-order, one statement each. A failing statement stops the batch; the
// deletions before it stay done. Looping links end the walk.
void DeleteBranch(const QString &table, int id);
