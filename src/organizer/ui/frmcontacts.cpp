/*
 * Shows contacts in a grid on top of the category list form. fillRows() loads them all, leaving
 * the narrowing to the inherited filter, and the editor reports back through contactSaved(). Both
 * build a row with ContactCells(), so loaded and saved rows look alike.
 */
#include "organizer/ui/frmcontacts.h"

#include "data/stringtable.h"
#include "organizer/categoryrecord.h"
#include "organizer/contactrow.h"
#include "organizer/deletechecks.h"
#include "organizer/ui/frmcontactinfo.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"

namespace {

constexpr int kIdHeader = 392;
constexpr int kObservationsHeader = 398;

} // namespace

CFrmContacts::CFrmContacts(FormHost &host, QWidget *parent)
    : CCategoryListForm(host, ContactGroups, ContactColumn::Category, true, parent)
{
}

QList<GridColumn> CFrmContacts::columns() const
{
    // The headers must stand in the order of the cells ContactCells() returns.
    return {{LoadText(kIdHeader), 0}, {tr("Name"), 40},
            {tr("Surname"), 40},      {tr("Category"), 55},
            {tr("Mails"), 30},        {tr("Phones"), 50},
            {tr("Addresses"), 40},    {LoadText(kObservationsHeader), 40}};
}

void CFrmContacts::fillRows()
{
    for (const ContactRecord &contact : ReadAllContacts())
        gridView()->grid()->appendRow(ContactCells(contact, categoryPaths()));
}

void CFrmContacts::editRecord(int id)
{
    // exec() returns once the dialog closes; a save inside it has called contactSaved() by then.
    CFrmContactInfo editor(*this, id);
    editor.exec();
}

void CFrmContacts::contactSaved(const ContactRecord &contact, bool isNew)
{
    putRecordRow(ContactCells(contact, categoryPaths()), isNew);
}

QString CFrmContacts::deleteQuestion() const
{
    return tr("Confirm delete of selected contact?");
}

DeleteCheck CFrmContacts::deleteCheck(int id) const
{
    return ContactDeleteCheck(id);
}

void CFrmContacts::deleteRecord(int id)
{
    DeleteContact(id);
}
