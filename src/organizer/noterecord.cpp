/*
 * Moves notes between the NOTES table and NoteRecord. ReadNoteRow builds the record for both
 * readers; the writers bind the name and text as parameters and put the numbers into the SQL.
 */
#include "organizer/noterecord.h"

#include "data/database.h"
#include "data/recordreader.h"

NoteRecord ReadNote(int id)
{
    return ReadRecordById(QStringLiteral("NOTES"), id, &ReadNoteRow);
}

NoteRecord ReadNoteRow(const CppSQLite3Query &row)
{
    NoteRecord note;
    note.ID = row.getIntField("ID");
    note.NAME = row.getStringField("NAME");
    note.CATEGORY = row.getIntField("CATEGORY");
    note.OBSERVATIONS = row.getStringField("OBSERVATIONS");
    return note;
}

std::vector<NoteRecord> ReadAllNotes()
{
    return ReadRecords(QStringLiteral("NOTES"), QStringLiteral("SELECT * FROM NOTES"),
                       &ReadNoteRow);
}

int InsertNote(NoteRecord &note)
{
    // Captured by reference, so the caller's note carries the new ID afterwards.
    return InsertWithNextId(QStringLiteral("NOTES"), [&note](int id) {
        note.ID = id;
        CppSQLite3Statement statement = SharedDb().compileStatement(
            QStringLiteral("INSERT INTO NOTES (ID,CATEGORY,NAME,OBSERVATIONS) VALUES (%1,%2,?,?)")
                .arg(note.ID)
                .arg(note.CATEGORY));
        statement.bind(1, note.NAME);
        statement.bind(2, note.OBSERVATIONS);
        statement.execDML();
    });
}

// Replaces category, name and text together, so a field left empty in the record is emptied in the
// row too.
void UpdateNote(const NoteRecord &note)
{
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE NOTES SET CATEGORY = %1, NAME = ?, OBSERVATIONS = ? WHERE ID = %2")
            .arg(note.CATEGORY)
            .arg(note.ID));
    // CATEGORY comes first in the statement but is no question mark, so NAME is position 1.
    statement.bind(1, note.NAME);
    statement.bind(2, note.OBSERVATIONS);
    statement.execDML();
}

void DeleteNote(int id)
{
    // An identifier that no row has deletes nothing.
    SharedDb().execDML(QStringLiteral("DELETE FROM NOTES WHERE ID = %1").arg(id));
}
