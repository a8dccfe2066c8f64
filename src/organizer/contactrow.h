#pragma once

#include <QString>
#include <QStringList>

#include "data/pathlist.h"
#include "organizer/contactrecord.h"

// The columns of the contacts grid.
namespace ContactColumn {
enum : int { Id, Name, Surname, Category, Mails, Phones, Addresses, Observations, Count };
}

// A contact's grid cells; the category shows its full path from `categoryPaths`.
QStringList ContactCells(const ContactRecord &contact, const PathList &categoryPaths);
// The contact as the task editor's "&Allocated to:" list shows it: surname, a blank, name.
QString ContactListText(const ContactRecord &contact);
