#pragma once

#include <vector>

#include <QString>

class CppSQLite3Query;

// One row of CONTACTS: a person of the address book, filed under a contact group.
struct ContactRecord
{
    int ID = 0;
    int CATEGORY = 0;
    QString NAME;
    QString SURNAME;
    QString PHONE;   // several lines
    QString ADDRESS; // several lines
    QString MAILS;
    QString OBSERVATIONS;
};

// The row with `id`; empty texts and zeros (with that ID) when there is none.
ContactRecord ReadContact(int id);
// The cursor's current CONTACTS row; NULLs read as 0 and the empty text.
ContactRecord ReadContactRow(const CppSQLite3Query &row);
// Every contact, in the engine's order.
std::vector<ContactRecord> ReadAllContacts();
// Every contact's ID, NAME and SURNAME (the other fields empty), ordered by surname: the choice
// of contacts that a task is allocated to, read without the longer texts.
std::vector<ContactRecord> ReadContactNamesBySurname();
// Gives the record the table's next identifier, inserts it and returns the identifier.
int InsertContact(ContactRecord &contact);
void UpdateContact(const ContactRecord &contact);
void DeleteContact(int id);
