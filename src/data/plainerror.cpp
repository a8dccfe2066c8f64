/*
 * Turns an SQLite error into a message for the user: what happened, what to do, and the technical
 * text below. The code is looked up in a fixed table of primary result codes, and a general entry
 * answers for those not in it, so there is a text for any code.
 */
#include "data/plainerror.h"

#include <sqlite3.h>

#include "data/cppsqlite3.h"

namespace {

struct PlainWords
{
    int code; // a primary result code; extended codes are read by their primary one
    const char *happened;
    const char *toDo;
};

// The lookup compares one code per entry, so codes that share their words, such as SQLITE_BUSY and
// SQLITE_LOCKED, still need an entry each. The first match wins.
constexpr PlainWords kPlainWords[] = {
    {SQLITE_READONLY, "The data file is read-only: no change can be saved.",
     "To make changes, save a copy with \"Save file as\" where you may write, or ask for write "
     "permission on the file and its folder."},
    {SQLITE_BUSY, "The data file is locked by another program.",
     "Close the other program that uses the file, then try again."},
    {SQLITE_LOCKED, "The data file is locked by another program.",
     "Close the other program that uses the file, then try again."},
    {SQLITE_FULL, "The disk is full: the change was not saved.",
     "Free some space on the disk, then try again."},
    {SQLITE_NOTADB, "The file is not a data file, or it is damaged.",
     "Open another data file, or bring back a backup with \"Restore backup...\"."},
    {SQLITE_CORRUPT, "The file is not a data file, or it is damaged.",
     "Open another data file, or bring back a backup with \"Restore backup...\"."},
    {SQLITE_CANTOPEN, "The data file cannot be opened.",
     "Check that the file and its folder exist and that you may read and write them; plug in "
     "again a drive that was taken away."},
    {SQLITE_IOERR, "The disk could not read or write the data file.",
     "Check the disk or the drive the file is on, then try again; if it happens again, save a "
     "copy elsewhere with \"Save file as\"."},
    {SQLITE_PERM, "Access to the data file was refused.",
     "Ask for permission to read and write the file and its folder."},
    {SQLITE_AUTH, "Access to the data file was refused.",
     "Ask for permission to read and write the file and its folder."},
    {SQLITE_NOMEM, "There is not enough memory.", "Close other programs, then try again."},
};

// Kept apart from the table, so its code 0 is never compared with an error's code.
constexpr PlainWords kOtherError{
    0, "The data file could not do what was asked.",
    "If it happens again, the file may have been changed by another program: bring back a "
    "backup with \"Restore backup...\"."};

// SQLITE_BUSY_SNAPSHOT, 517, becomes 517 & 0xff = 5, which is SQLITE_BUSY. kLayerError is compared
// unmasked, so that its low byte is not read as an SQLite code. The reference returned points to
// constant data and stays valid.
const PlainWords &plainWordsFor(int code)
{
    // Extended result codes keep their primary code in the low byte.
    const int primary = code == CppSQLite3Exception::kLayerError ? code : code & 0xff;
    for (const PlainWords &words : kPlainWords) {
        if (words.code == primary)
            return words;
    }
    return kOtherError;
}

} // namespace

QString PlainDatabaseError(const CppSQLite3Exception &error)
{
    const PlainWords &words = plainWordsFor(error.errorCode());
    // A single arg() call with three texts fills the places in one pass, so a "%1" inside the
    // technical text is left alone; chained calls would replace it.
    return QStringLiteral("%1 %2\n\n%3")
        .arg(QString::fromUtf8(words.happened), QString::fromUtf8(words.toDo),
             error.errorMessage());
}
