#pragma once

#include <vector>

#include <QString>

class CppSQLite3Query;

// One row of NOTES: a named piece of text filed under a note group.
struct NoteRecord
{
    int ID = 0;
    int CATEGORY = 0;
    QString NAME;
    QString OBSERVATIONS; // the note's text, several lines
};

// The row with `id`; empty texts and zeros (with that ID) when there is none.
NoteRecord ReadNote(int id);
// The cursor's current NOTES row; NULLs read as 0 and the empty text.
NoteRecord ReadNoteRow(const CppSQLite3Query &row);
// Every note in the engine's order.
std::vector<NoteRecord> ReadAllNotes();
// Gives the record the table's next identifier, inserts it and returns the identifier.
int InsertNote(NoteRecord &note);
void UpdateNote(const NoteRecord &note);
void DeleteNote(int id);
