/*
 * Moves contacts between the CONTACTS table and ContactRecord. Full rows pass through
 * ReadContactRow, and both writing statements take their texts from bindTexts, while the
 * identifier and category go into the SQL as numbers.
 */
#include "organizer/contactrecord.h"

#include "data/database.h"
#include "data/recordreader.h"

namespace {

// Fills the six question marks by position, so the INSERT and the UPDATE must both name NAME,
// SURNAME, PHONE, ADDRESS, OBSERVATIONS and MAILS in this order. A column moved in one statement
// alone would receive another column's text without any error.
void bindTexts(CppSQLite3Statement &statement, const ContactRecord &contact)
{
    statement.bind(1, contact.NAME);
    statement.bind(2, contact.SURNAME);
    statement.bind(3, contact.PHONE);
    statement.bind(4, contact.ADDRESS);
    statement.bind(5, contact.OBSERVATIONS);
    statement.bind(6, contact.MAILS);
}

} // namespace

ContactRecord ReadContact(int id)
{
    return ReadRecordById(QStringLiteral("CONTACTS"), id, &ReadContactRow);
}

// Columns are found by name, so their order in the query is free, but all eight must be in it.
ContactRecord ReadContactRow(const CppSQLite3Query &row)
{
    ContactRecord contact;
    contact.ID = row.getIntField("ID");
    contact.NAME = row.getStringField("NAME");
    contact.SURNAME = row.getStringField("SURNAME");
    contact.CATEGORY = row.getIntField("CATEGORY");
    contact.PHONE = row.getStringField("PHONE");
    contact.ADDRESS = row.getStringField("ADDRESS");
    contact.OBSERVATIONS = row.getStringField("OBSERVATIONS");
    contact.MAILS = row.getStringField("MAILS");
    return contact;
}

std::vector<ContactRecord> ReadAllContacts()
{
    return ReadRecords(QStringLiteral("CONTACTS"), QStringLiteral("SELECT * FROM CONTACTS"),
                       &ReadContactRow);
}

std::vector<ContactRecord> ReadContactNamesBySurname()
{
    // This query yields three columns, too few for ReadContactRow, so its own reader takes them by
    // position. The plus sign turns the lambda into a plain function pointer, as &ReadContactRow
    // is elsewhere.
    return ReadRecords(
        QStringLiteral("CONTACTS"),
        QStringLiteral("SELECT ID, NAME, SURNAME FROM CONTACTS ORDER BY SURNAME"),
        +[](const CppSQLite3Query &row) {
            ContactRecord contact;
            contact.ID = row.getIntField(0);
            contact.NAME = row.getStringField(1);
            contact.SURNAME = row.getStringField(2);
            return contact;
        });
}

int InsertContact(ContactRecord &contact)
{
    return InsertWithNextId(QStringLiteral("CONTACTS"), [&contact](int id) {
        contact.ID = id;
        CppSQLite3Statement statement = SharedDb().compileStatement(
            QStringLiteral(
                "INSERT INTO CONTACTS (ID,CATEGORY,NAME,SURNAME,PHONE,ADDRESS,OBSERVATIONS,"
                "MAILS) VALUES (%1,%2,?,?,?,?,?,?)")
                .arg(contact.ID)
                .arg(contact.CATEGORY));
        bindTexts(statement, contact);
        statement.execDML();
    });
}

// Writes every field back. A record from ReadContactNamesBySurname must not be passed here: its
// empty fields would erase the phone, address, mails and observations and set the category to 0.
void UpdateContact(const ContactRecord &contact)
{
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE CONTACTS SET CATEGORY = %1, NAME = ?, SURNAME = ?, PHONE = ?, "
                       "ADDRESS = ?, OBSERVATIONS = ?, MAILS = ? WHERE ID = %2")
            .arg(contact.CATEGORY)
            .arg(contact.ID));
    bindTexts(statement, contact);
    statement.execDML();
}

void DeleteContact(int id)
{
    // The statement names only CONTACTS; ContactDeleteCheck is what counts the tasks allocated to
    // the contact.
    SharedDb().execDML(QStringLiteral("DELETE FROM CONTACTS WHERE ID = %1").arg(id));
}
