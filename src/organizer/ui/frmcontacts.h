#pragma once

#include "organizer/contactrecord.h"
#include "organizer/ui/categorylistform.h"

// The "Contacts" screen: the address book, narrowed by a contact group and a search text, kept
// through the contact editor.
class CFrmContacts : public CCategoryListForm
{
    Q_OBJECT

  public:
    explicit CFrmContacts(FormHost &host, QWidget *parent = nullptr);

    // After the editor saved `contact`: its row is rewritten, or appended when new, and filtered.
    void contactSaved(const ContactRecord &contact, bool isNew);

  protected:
    QList<GridColumn> columns() const override;
    void fillRows() override;
    void editRecord(int id) override;
    QString deleteQuestion() const override;
    DeleteCheck deleteCheck(int id) const override;
    void deleteRecord(int id) override;
};
