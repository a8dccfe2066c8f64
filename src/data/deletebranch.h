#pragma once

#include <vector>

#include <QString>

// The identifiers of every descendant of record `id` of `table` (not the record itself), in
// pre-order. Looping links end the walk.
std::vector<int> BranchIds(const QString &table, int id);

// Deletes every descendant of record `id` of `table` (not the record itself): children before
// grandchildren, in pre-order, one statement each, all in one transaction: a failing statement
// or a kill leaves every row in place. Looping links end the walk.
void DeleteBranch(const QString &table, int id);
