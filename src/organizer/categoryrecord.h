#pragma once

#include <vector>

#include <QString>

#include "data/treeobj.h"

// The kinds of category tree that share CONTACTSCAT, told apart by TYPE.
enum CategoryKind { ContactGroups = 1, NoteGroups = 2, CalendarGroups = 3 };

// One row of CONTACTSCAT: a group of contacts, notes or calendar entries, its TYPE a
// CategoryKind. Identifiers are unique over all kinds.
using CategoryRecord = CTreeParams;

// Gives the record the table's next identifier, inserts it and returns the identifier.
int InsertCategory(const QString &table, CategoryRecord &category);
void UpdateCategory(const QString &table, const CategoryRecord &category);
// The row with `id`; empty texts and zeros (with that ID) when there is none.
CategoryRecord ReadCategory(const QString &table, int id);
// Every category of one kind, in the engine's order.
std::vector<CategoryRecord> ReadCategoriesOfKind(const QString &table, int kind);
// Deletes the category and every category below it.
void DeleteCategoryTree(const QString &table, int id);
