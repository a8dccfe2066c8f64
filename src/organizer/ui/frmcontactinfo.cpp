/*
 * Edits one contact in a dialog. The constructor lays out the inherited name and category fields
 * with its own and, for an existing contact, load() fills them from the stored record. save()
 * collects the fields through record(), inserts or updates, and hands the result to the contacts
 * screen, which refreshes its row. An m_id of 0 marks a contact not stored yet.
 */
#include "organizer/ui/frmcontactinfo.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "organizer/categoryitems.h"
#include "organizer/ui/frmcontacts.h"
#include "organizer/ui/organizerfields.h"
#include "shell/multilinefield.h"
#include "shell/treepicker.h"

CFrmContactInfo::CFrmContactInfo(CFrmContacts &form, int id)
    : CFiledRecordEditor(tr("Contact Information"), form, ContactGroups, CContact()), m_form(form),
      m_id(id), m_surname(new QLineEdit), m_phones(new CMultiLineField),
      m_address(new CMultiLineField), m_mails(new QLineEdit), m_observations(new CMultiLineField)
{
    m_surname->setObjectName(QStringLiteral("surname"));
    m_phones->setObjectName(QStringLiteral("phones"));
    m_address->setObjectName(QStringLiteral("address"));
    m_mails->setObjectName(QStringLiteral("mails"));
    m_observations->setObjectName(QStringLiteral("observations"));

    auto *surnameLabel = new QLabel(tr("&Surname:"));
    // The surname shares the name's row, so its label needs an explicit buddy for its keyboard
    // shortcut to reach the field.
    surnameLabel->setBuddy(m_surname);
    AddControlsRow(fields(), tr("&Name:"), {nameField(), surnameLabel, m_surname});
    fields()->addRow(tr("&Category:"), categoryPicker());
    fields()->addRow(tr("&Phones:"), m_phones);
    fields()->addRow(tr("&Address:"), m_address);
    fields()->addRow(tr("&Mail:"), m_mails);
    fields()->addRow(tr("O&bservations:"), m_observations);
    resize(520, 480);

    if (m_id != 0)
        load();
}

void CFrmContactInfo::load()
{
    const ContactRecord contact = ReadContact(m_id);
    // Replaces the group the base constructor may have proposed from the list.
    categoryPicker()->selectItemById(contact.CATEGORY);
    nameField()->setText(contact.NAME);
    m_surname->setText(contact.SURNAME);
    m_phones->setPlainText(contact.PHONE);
    m_address->setPlainText(contact.ADDRESS);
    m_mails->setText(contact.MAILS);
    m_observations->setPlainText(contact.OBSERVATIONS);
}

ContactRecord CFrmContactInfo::record() const
{
    ContactRecord contact;
    contact.ID = m_id;
    contact.CATEGORY = categoryPicker()->selectedId();
    contact.NAME = nameField()->text();
    contact.SURNAME = m_surname->text();
    contact.PHONE = m_phones->toPlainText();
    contact.ADDRESS = m_address->toPlainText();
    contact.MAILS = m_mails->text();
    contact.OBSERVATIONS = m_observations->toPlainText();
    return contact;
}

void CFrmContactInfo::save()
{
    ContactRecord contact = record();
    // Must be read before the insert, which overwrites m_id; contactSaved() needs to know whether
    // to append or rewrite the row.
    const bool isNew = m_id == 0;
    if (isNew)
        m_id = InsertContact(contact);
    else
        UpdateContact(contact);
    m_form.contactSaved(contact, isNew);
}
