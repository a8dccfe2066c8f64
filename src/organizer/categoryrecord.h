#pragma once

#include <QString>

// The kinds of category tree that share CONTACTSCAT, told apart by TYPE.
enum CategoryKind { ContactGroups = 1, NoteGroups = 2, CalendarGroups = 3 };

// One row of CONTACTSCAT: a group of contacts, notes or calendar entries.
struct CategoryRecord
{
    int ID = 0;     // unique over all kinds
    int PARENT = 0; // 0 at the top of its tree
    QString DESCRIPTION;
    int SHORTCUT1 = 0; // stored key code, 0 for none
    int SHORTCUT2 = 0; // modifier bits: 1 Shift, 2 Ctrl, 4 Alt
    QString OBSERVATIONS;
    int TYPE = 0; // a CategoryKind
};

// Gives the record the table's next identifier, inserts it and returns the identifier.
int InsertCategory(const QString &table, CategoryRecord &category);
void UpdateCategory(const QString &table, const CategoryRecord &category);
// The row with `id`; empty texts and zeros (with that ID) when there is none.
CategoryRecord ReadCategory(const QString &table, int id);
// Deletes the category and every category below it.
void DeleteCategoryTree(const QString &table, int id);
