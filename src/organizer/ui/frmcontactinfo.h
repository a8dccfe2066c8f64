#pragma once

#include "organizer/contactrecord.h"
#include "organizer/ui/filedrecordeditor.h"

class CFrmContacts;
class QLineEdit;
class QPlainTextEdit;

// The editor "Contact Information" of one contact: name and surname, contact group, phones,
// address, mail and observations.
class CFrmContactInfo : public CFiledRecordEditor
{
    Q_OBJECT

  public:
    // `id` 0 edits a new contact.
    CFrmContactInfo(CFrmContacts &form, int id);

  protected:
    void save() override;

  private:
    void load();
    ContactRecord record() const;

    CFrmContacts &m_form;
    int m_id;
    QLineEdit *m_surname;
    QPlainTextEdit *m_phones;
    QPlainTextEdit *m_address;
    QLineEdit *m_mails;
    QPlainTextEdit *m_observations;
};
