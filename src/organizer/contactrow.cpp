#include "organizer/contactrow.h"

#include "organizer/categoryrowfilter.h"

QStringList ContactCells(const ContactRecord &contact, const LookupList &categoryPaths)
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

bool ContactRowPasses(const QStringList &cells, const QString &categoryPath, const QString &search)
{
    return CategoryRowPasses(cells, ContactColumn::Category, categoryPath, search);
}
