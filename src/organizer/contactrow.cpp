/*
 * Builds the texts shown for a contact: the grid cells, which must keep the order of
 * ContactColumn, and a one-line name.
 */
#include "organizer/contactrow.h"

QStringList ContactCells(const ContactRecord &contact, const PathList &categoryPaths)
{
    return {QString::number(contact.ID),
            contact.NAME,
            contact.SURNAME,
            FindLookupText(categoryPaths, contact.CATEGORY),
            contact.MAILS,
            contact.PHONE,
            contact.ADDRESS,
            contact.OBSERVATIONS};
}

QString ContactListText(const ContactRecord &contact)
{
    // The blank is added even when one of the names is empty.
    return contact.SURNAME + u' ' + contact.NAME;
}
