#include "organizer/noterecord.h"

#include "data/database.h"

NoteRecord ReadNote(int id)
{
    const CppSQLite3Query row =
        SharedDb().execQuery(QStringLiteral("SELECT * FROM NOTES WHERE ID = %1").arg(id));
    NoteRecord note = row.eof() ? NoteRecord() : ReadNoteRow(row);
    note.ID = id;
    return note;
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
    std::vector<NoteRecord> notes;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT * FROM NOTES"));
    for (; !query.eof(); query.nextRow())
        notes.push_back(ReadNoteRow(query));
    return notes;
}

int InsertNote(NoteRecord &note)
{
    note.ID = NextTableId(QStringLiteral("NOTES"));
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("INSERT INTO NOTES (ID,CATEGORY,NAME,OBSERVATIONS) VALUES (%1,%2,?,?)")
            .arg(note.ID)
            .arg(note.CATEGORY));
    statement.bind(1, note.NAME);
    statement.bind(2, note.OBSERVATIONS);
    statement.execDML();
    return note.ID;
}

void UpdateNote(const NoteRecord &note)
{
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE NOTES SET CATEGORY = %1, NAME = ?, OBSERVATIONS = ? WHERE ID = %2")
            .arg(note.CATEGORY)
            .arg(note.ID));
    statement.bind(1, note.NAME);
    statement.bind(2, note.OBSERVATIONS);
    statement.execDML();
}

void DeleteNote(int id)
{
    SharedDb().execDML(QStringLiteral("DELETE FROM NOTES WHERE ID = %1").arg(id));
}
