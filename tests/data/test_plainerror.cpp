/*
 * Provokes genuine SQLite failures in a temporary folder and compares the message built from each
 * exception with the full expected text. Every failure is a function stored in a data row; the
 * test runs it, catches the exception and turns it into words. A second test builds exceptions by
 * hand to cover codes that are hard to provoke, and checks only how the message starts and ends.
 */
#include <functional>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include "data/cppsqlite3.h"
#include "data/plainerror.h"
#include "data/schema.h"
#include "readonlyfile.h"

// Lets QTest::addColumn and QFETCH carry the function type. The macro has to stand at global
// scope, so it spells the type out instead of using the alias declared below.
Q_DECLARE_METATYPE(std::function<void(const QString &folder)>)

namespace {

using Failing = std::function<void(const QString &folder)>;

// The error that `fail` raises, in plain words; empty when it raised none.
QString plainWordsOf(const Failing &fail, const QString &folder)
{
    // Connections opened inside `fail` are already destroyed when the handler runs, so the message
    // has to come from the exception alone.
    try {
        fail(folder);
    } catch (const CppSQLite3Exception &e) {
        return PlainDatabaseError(e);
    }
    return QString();
}

// SQLite can open a file without reading its content, so a wrong file may pass open and fail only
// when the schema step reads it.
void openData(CppSQLite3DB &db, const QString &path)
{
    db.open(path);
    EnsureSchema(db);
}

} // namespace

// What the user reads when the data file fails: plain words, what to do, the technical text.
class TestPlainError : public QObject
{
    Q_OBJECT

  private slots:
    void realFailuresInPlainWords_data();
    void realFailuresInPlainWords();
    void extendedCodesReadAsTheirPrimaryCode_data();
    void extendedCodesReadAsTheirPrimaryCode();
};

void TestPlainError::realFailuresInPlainWords_data()
{
    QTest::addColumn<Failing>("fail");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("technical");

    QTest::newRow("not a data file")
        << Failing([](const QString &folder) {
               const QString path = folder + QStringLiteral("/notes.txt");
               QFile file(path);
               file.open(QIODevice::WriteOnly);
               file.write(QByteArray("plain text\n").repeated(100));
               // Closing flushes the text to disk before SQLite looks at it; an empty file would
               // count as a new database and raise no error.
               file.close();
               CppSQLite3DB db;
               openData(db, path);
           })
        << "The file is not a data file, or it is damaged. Open another data file, or bring back "
           "a backup with \"Restore backup...\"."
        << "SQLITE_NOTADB[26]: file is not a database";
    QTest::newRow("disk full")
        << Failing([](const QString &folder) {
               CppSQLite3DB db;
               openData(db, folder + QStringLiteral("/full.db"));
               // The file may not grow by a page: as if the disk had no room left.
               const int pages = db.execScalar(QStringLiteral("PRAGMA page_count"));
               // The limit belongs to this connection, so the insert has to use the same one. Its
               // text of 100000 characters needs about 25 pages of 4096 bytes, more than the file
               // can supply without growing.
               db.execQuery(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
               db.execDML(QStringLiteral("INSERT INTO NOTES (ID, OBSERVATIONS) VALUES (1, "
                                         "printf('%.*c', 100000, 'x'))"));
           })
        << "The disk is full: the change was not saved. Free some space on the disk, then try "
           "again."
        << "SQLITE_FULL[13]: database or disk is full";
    QTest::newRow("locked by another program")
        << Failing([](const QString &folder) {
               const QString path = folder + QStringLiteral("/busy.db");
               CppSQLite3DB other;
               // The schema has to be in place before the exclusive transaction starts. The second
               // connection below is only opened, since a schema step there could meet the lock
               // before the timeout is set to 0.
               openData(other, path);
               other.execDML(QStringLiteral("BEGIN EXCLUSIVE"));
               CppSQLite3DB db;
               db.open(path);
               // With no waiting time the insert fails at once instead of retrying while the lock
               // is held.
               db.execQuery(QStringLiteral("PRAGMA busy_timeout = 0"));
               db.execDML(QStringLiteral("INSERT INTO NOTES (ID) VALUES (1)"));
           })
        << "The data file is locked by another program. Close the other program that uses the "
           "file, then try again."
        << "SQLITE_BUSY[5]: database is locked";
    QTest::newRow("cannot open")
        << Failing([](const QString &folder) {
               CppSQLite3DB db;
               // SQLite creates a missing file but not missing folders, so this path fails on
               // open.
               db.open(folder + QStringLiteral("/unplugged/drive/budget.db"));
           })
        << "The data file cannot be opened. Check that the file and its folder exist and that "
           "you may read and write them; plug in again a drive that was taken away."
        << "SQLITE_CANTOPEN[14]: unable to open database file";
    QTest::newRow("read-only")
        << Failing([](const QString &folder) {
               const QString path = folder + QStringLiteral("/readonly.db");
               {
                   CppSQLite3DB db;
                   openData(db, path);
               }
               ReadOnlyFile readOnly(path);
               // Some users, such as root, can write whatever the permissions say. Returning
               // without an error gives an empty message, which the test takes as its sign to skip
               // the row.
               if (!readOnly.isReadOnly())
                   return;
               CppSQLite3DB db;
               db.open(path);
               db.execDML(QStringLiteral("INSERT INTO NOTES (ID) VALUES (1)"));
           })
        << "The data file is read-only: no change can be saved. To make changes, save a copy "
           "with \"Save file as\" where you may write, or ask for write permission on the file "
           "and its folder."
        << "SQLITE_READONLY[8]: attempt to write a readonly database";
}

void TestPlainError::realFailuresInPlainWords()
{
    QFETCH(Failing, fail);
    QFETCH(QString, words);
    QFETCH(QString, technical);
    QTemporaryDir folder;
    const QString shown = plainWordsOf(fail, folder.path());
    // Only the read-only row may be skipped; an empty message from another row goes on to the
    // comparison and fails there.
    if (shown.isEmpty() && QTest::currentDataTag() == QLatin1String("read-only"))
        QSKIP("no file can be made read-only for this user here");
    QCOMPARE(shown, words + QStringLiteral("\n\n") + technical);
}

// SQLite keeps the primary code in the low byte of an extended one: SQLITE_IOERR_WRITE is 778, or
// 3 * 256 + 10, and 10 is SQLITE_IOERR. Codes without words of their own, the layer's own error
// included, share one general sentence.
void TestPlainError::extendedCodesReadAsTheirPrimaryCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");
    QTest::newRow("a write that failed on the disk")
        << SQLITE_IOERR_WRITE << "The disk could not read or write the data file.";
    QTest::newRow("a file moved while open")
        << SQLITE_READONLY_DBMOVED << "The data file is read-only: no change can be saved.";
    QTest::newRow("damaged") << SQLITE_CORRUPT << "The file is not a data file, or it is damaged.";
    QTest::newRow("permission") << SQLITE_PERM << "Access to the data file was refused.";
    QTest::newRow("any other") << SQLITE_ERROR << "The data file could not do what was asked.";
    QTest::newRow("the layer's own")
        << int(CppSQLite3Exception::kLayerError) << "The data file could not do what was asked.";
}

void TestPlainError::extendedCodesReadAsTheirPrimaryCode()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    const CppSQLite3Exception error(code, QStringLiteral("detail"));
    const QString shown = PlainDatabaseError(error);
    QVERIFY2(shown.startsWith(start), qPrintable(shown));
    // The technical text has to close the message after a blank line, whichever wording comes
    // before it.
    QVERIFY(shown.endsWith(QStringLiteral("\n\n") + error.errorMessage()));
}

QTEST_GUILESS_MAIN(TestPlainError)
#include "test_plainerror.moc"
