/*
 * Checks the database layer: its error texts, how values are read and bound, how new identifiers
 * are chosen, and how connections behave with locks, transactions and unusual file names. Most
 * tests create a TestDataFile first and then work through SharedDb(), so the file object has to
 * stay alive to the end of the test. Where another program is needed, a second CppSQLite3DB on the
 * same path plays its part. Expected failures go through messageOf(), which turns the exception
 * into a text to compare.
 */
#include <cstring>

#include <QElapsedTimer>
#include <QFile>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "data/database.h"
#include "data/transaction.h"
#include "testdatafile.h"

class TestConnection : public QObject
{
    Q_OBJECT

  private slots:
    void errorTexts_data();
    void errorTexts();
    void nullReadsAsDefaults();
    void emptyQueryIsAtEndAtOnce();
    void assignmentMovesTheCursor();
    void nextTableId_data();
    void nextTableId();
    void boundTextRoundTrips_data();
    void boundTextRoundTrips();
    void namesAreMatchedByTheirText();
    void textThatIsNotUtf8KeepsItsCharacters_data();
    void textThatIsNotUtf8KeepsItsCharacters();
    void noIdentifierLeftAfterTheLargest_data();
    void noIdentifierLeftAfterTheLargest();
    void identifiersForABatchEndAtTheLargest();
    void integersBeyond32BitsMarkTheRow();
    void readOnlyLeavesTheFileAlone();
    void busyWaitEndsAndGivesNotice();
    void busyTimeoutIsSixtySeconds();
    void readTransactionSeesOneState();
    void failedWriteLeavesNothing();
    void nextIdentifierIsTakenUnderTheWriteLock();
    void nonAsciiPathOpensThatFile();
    void nameLikeAUriOpensThatFile();
    void reopenOnSecondFile();
};

// Gives the message of the database exception that `action` throws. If nothing is thrown, the text
// "(no error)" comes back, so a missing failure shows up as a plain mismatch. Exceptions of other
// types pass through and fail the test.
static QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const CppSQLite3Exception &e) {
        return e.errorMessage();
    }
    return QStringLiteral("(no error)");
}

void TestConnection::errorTexts_data()
{
    // An index into the array `actions` in errorTexts(); the rows here and the entries there must
    // keep the same order.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("field name not returned")
        << 0 << "CPPSQLITE_ERROR[1000]: Invalid field name requested";
    QTest::newRow("field index out of range")
        << 1 << "CPPSQLITE_ERROR[1000]: Invalid field index requested";
    QTest::newRow("finalized cursor") << 2 << "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer";
    QTest::newRow("closed connection") << 3 << "CPPSQLITE_ERROR[1000]: Database not open";
    QTest::newRow("constraint failure")
        << 4 << "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: ACCOUNTS.ID";
    QTest::newRow("syntax error") << 5 << "SQLITE_ERROR[1]: near \"SELEC\": syntax error";
}

void TestConnection::errorTexts()
{
    QFETCH(int, which);
    QFETCH(QString, message);
    TestDataFile file;
    // The field tests need a row to stand on, and the constraint test needs this identifier to be
    // taken already.
    SharedDb().execDML(QStringLiteral("INSERT INTO ACCOUNTS (ID) VALUES (1)"));
    // Only the chosen entry runs. That matters for the one that closes the shared connection,
    // because the others need it open.
    const std::function<void()> actions[] = {
        [] { SharedDb().execQuery(QStringLiteral("SELECT ID FROM ACCOUNTS")).getIntField("NAME"); },
        [] { SharedDb().execQuery(QStringLiteral("SELECT ID FROM ACCOUNTS")).getIntField(1); },
        [] {
            CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT ID FROM ACCOUNTS"));
            q.finalize();
            q.getIntField("ID");
        },
        [] {
            SharedDb().close();
            SharedDb().execDML(QStringLiteral("DELETE FROM ACCOUNTS"));
        },
        [] { SharedDb().execDML(QStringLiteral("INSERT INTO ACCOUNTS (ID) VALUES (1)")); },
        [] { SharedDb().execQuery(QStringLiteral("SELEC 1")); },
    };
    QCOMPARE(messageOf(actions[which]), message);
}

void TestConnection::nullReadsAsDefaults()
{
    TestDataFile file;
    SharedDb().execDML(QStringLiteral("INSERT INTO CURRENCIES (ID) VALUES (3)"));
    // The row was stored with its identifier only, so the columns read below are NULL.
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM CURRENCIES"));
    QVERIFY(!q.eof());
    QCOMPARE(q.getIntField("CURTYPE"), 0);
    QCOMPARE(q.getFloatField("VALUE"), 0.0);
    QCOMPARE(q.getStringField("PREFIX"), QString());
    // The second argument takes the place of 0 as the result for NULL.
    QCOMPARE(q.getIntField("CURTYPE", 7), 7);
}

void TestConnection::emptyQueryIsAtEndAtOnce()
{
    TestDataFile file;
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM NOTES"));
    // execQuery already moves to the first row, so eof() is valid before any nextRow(), and a loop
    // must test it before reading.
    QVERIFY(q.eof());
    // The number of columns is known from the statement itself, even when it returns no row.
    QCOMPARE(q.numFields(), 4);
}

void TestConnection::assignmentMovesTheCursor()
{
    TestDataFile file;
    file.exec({QStringLiteral("INSERT INTO NOTES (ID, NAME) VALUES (1, 'a')"),
               QStringLiteral("INSERT INTO NOTES (ID, NAME) VALUES (2, 'b')")});
    CppSQLite3Query source =
        SharedDb().execQuery(QStringLiteral("SELECT * FROM NOTES ORDER BY ID"));
    CppSQLite3Query target;
    // Moves the statement instead of copying it: `target` goes on at the row where `source` stood,
    // and `source` is left without a statement, as the last check shows. Two cursors therefore
    // cannot step or finalize the same statement.
    target = source;
    QCOMPARE(target.getStringField("NAME"), QStringLiteral("a"));
    target.nextRow();
    QCOMPARE(target.getStringField("NAME"), QStringLiteral("b"));
    target.nextRow();
    QVERIFY(target.eof());
    QCOMPARE(messageOf([&] { source.numFields(); }),
             QStringLiteral("CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"));
}

void TestConnection::nextTableId_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("next");
    // The next identifier is the highest one plus 1, and gaps are not filled: 3, 7 and 41 give 42,
    // not 4. An empty table starts at 1, but a table with only negative identifiers does not: -5
    // gives -4.
    QTest::newRow("empty table") << QList<int>{} << 1;
    QTest::newRow("gaps below the highest") << QList<int>{3, 7, 41} << 42;
    QTest::newRow("negative only") << QList<int>{-5} << -4;
    // 2147483647 is the largest 32-bit integer and may still be handed out.
    QTest::newRow("one below the largest") << QList<int>{2147483646} << 2147483647;
}

void TestConnection::nextTableId()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, next);
    TestDataFile file;
    QStringList inserts;
    for (int id : ids)
        inserts << QStringLiteral("INSERT INTO TASKDATA (ID) VALUES (%1)").arg(id);
    file.exec(inserts);
    QCOMPARE(NextTableId(QStringLiteral("TASKDATA")), next);
}

void TestConnection::noIdentifierLeftAfterTheLargest_data()
{
    QTest::addColumn<qint64>("highest");
    // Adding 1 here would overflow an int and give a negative identifier.
    QTest::newRow("largest 32-bit") << qint64(2147483647);
    // The highest identifier has to be read as 64 bits: a 32-bit read would make it small, and the
    // next number could belong to an existing row.
    QTest::newRow("beyond 32 bits") << qint64(4294967297);
}

void TestConnection::noIdentifierLeftAfterTheLargest()
{
    QFETCH(qint64, highest);
    TestDataFile file;
    file.exec({QStringLiteral("INSERT INTO NOTES (ID) VALUES (%1)").arg(highest)});
    QCOMPARE(messageOf([] { NextTableId(QStringLiteral("NOTES")); }),
             QStringLiteral("CPPSQLITE_ERROR[1000]: no identifier is left in NOTES"));
}

// Identifiers for a batch of inserts: all of them must lie within 32 bits.
void TestConnection::identifiersForABatchEndAtTheLargest()
{
    TestDataFile file;
    file.exec({QStringLiteral("INSERT INTO NOTES (ID) VALUES (2147483640)")});
    // Seven identifiers after 2147483640 run from 2147483641 to 2147483647 and just fit; the call
    // returns the first of them. An eighth would be 2147483648, so the whole batch is refused.
    QCOMPARE(NextTableIds(QStringLiteral("NOTES"), 7), 2147483641);
    QCOMPARE(messageOf([] { NextTableIds(QStringLiteral("NOTES"), 8); }),
             QStringLiteral("CPPSQLITE_ERROR[1000]: no identifier is left in NOTES"));
}

// A 32-bit read of a wider value gives 0 and marks the row, which readers then leave out.
void TestConnection::integersBeyond32BitsMarkTheRow()
{
    TestDataFile file;
    // Ordered by identifier, the rows come as 1, 2 and 9223372036854775807, so the valid row
    // stands between two that are out of range.
    file.exec({"INSERT INTO ACCOUNTS (ID, PARENT) VALUES (1, 4294967297)",
               "INSERT INTO ACCOUNTS (ID, PARENT) VALUES (9223372036854775807, 0)",
               "INSERT INTO ACCOUNTS (ID, PARENT) VALUES (2, -2147483648)"});
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM ACCOUNTS ORDER BY ID"));
    QCOMPARE(q.getIntField("ID"), 1);
    QCOMPARE(q.getIntField("PARENT"), 0);
    // The 64-bit read gives the stored value in full, even after the 32-bit read of the same
    // column gave 0.
    QCOMPARE(q.getInt64Field("PARENT"), Q_INT64_C(4294967297));
    // The mark is set by the reads themselves, so a reader must fetch its fields before it asks
    // RowInRange().
    QVERIFY(!RowInRange(q, QStringLiteral("ACCOUNTS")));
    q.nextRow();
    // nextRow() clears the mark; otherwise one bad row would cause all the rows after it to be
    // left out.
    QVERIFY(q.rowInRange());
    // Written as a difference because 2147483648 does not fit an int: the plain literal would have
    // a wider type, and QCOMPARE needs the same type on both sides. The smallest 32-bit value
    // itself is in range.
    QCOMPARE(q.getIntField("PARENT"), -2147483647 - 1);
    QVERIFY(RowInRange(q, QStringLiteral("ACCOUNTS")));
    q.nextRow();
    QCOMPARE(q.getIntField("ID"), 0);
    QVERIFY(!RowInRange(q, QStringLiteral("ACCOUNTS")));
    // Asking twice about the same row must not report it twice: the list below has one entry for
    // it.
    QVERIFY(!RowInRange(q, QStringLiteral("ACCOUNTS")));
    QCOMPARE(SharedDb().takeLeftOutRows(),
             QStringList({"ACCOUNTS row 1: PARENT out of range",
                          "ACCOUNTS row 9223372036854775807: identifier out of range"}));
    // takeLeftOutRows() hands the list over and empties it, so the same rows are not reported
    // again later.
    QVERIFY(!SharedDb().hasLeftOutRows());
}

void TestConnection::boundTextRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << QStringLiteral("O'Brien");
    QTest::newRow("non-ASCII") << QStringLiteral("Café – Ünïcødé € 日本");
    QTest::newRow("quotes and semicolon") << QStringLiteral("a\"; DROP TABLE NOTES; --");
    QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\n");
}

void TestConnection::boundTextRoundTrips()
{
    QFETCH(QString, text);
    TestDataFile file;
    CppSQLite3Statement insert =
        SharedDb().compileStatement(QStringLiteral("INSERT INTO NOTES (ID, NAME) VALUES (?, ?)"));
    // Parameters are counted from 1, unlike the fields of a query, which are counted from 0.
    insert.bind(1, 1);
    insert.bind(2, text);
    // The result is the number of rows changed.
    QCOMPARE(insert.execDML(), 1);
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT NAME FROM NOTES WHERE ID = 1"));
    QCOMPARE(q.getStringField("NAME"), text);
    // The text with DROP TABLE must have been stored as a value and not run as SQL, so the table
    // is still there.
    QVERIFY(SharedDb().tableExists(QStringLiteral("NOTES")));
}

void TestConnection::namesAreMatchedByTheirText()
{
    TestDataFile file;
    SharedDb().execDML(QStringLiteral("INSERT INTO TASKDATA (ID, PRIO, NAME) VALUES (1, 3, '7')"));
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM TASKDATA"));
    char name[] = "PRIO"; // one buffer holding two names in turn
    QCOMPARE(q.getIntField(name), 3);
    // The address stays the same while the text changes. A lookup that remembered columns by
    // pointer would return PRIO again here. Copying four characters leaves the closing zero byte
    // in place.
    std::memcpy(name, "NAME", 4);
    QCOMPARE(q.getStringField(name), QStringLiteral("7"));
    std::memcpy(name, "PRIO", 4);
    QCOMPARE(q.getIntField(name), 3);
}

void TestConnection::textThatIsNotUtf8KeepsItsCharacters_data()
{
    QTest::addColumn<QString>("storedBytes"); // hex
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin-1 bytes") << "436166E9" << QStringLiteral("Caf\u00E9");
    // In Windows-1252 the bytes 80, 93, 94 and 96 are the euro sign, two curly quotes and a dash,
    // while Latin-1 would turn them into control characters. The last byte, 21, is a plain "!".
    QTest::newRow("Windows-1252 euro, quotes and dash")
        << "8093949621" << QStringLiteral("\u20AC\u201C\u201D\u2013!");
    // Windows-1252 assigns no character to 8D; it is kept as the code point of the same number, so
    // that no byte is lost.
    QTest::newRow("Windows-1252 undefined byte") << "418D" << QStringLiteral("A\u008D");
    QTest::newRow("UTF-8") << "436166C3A9" << QStringLiteral("Caf\u00E9");
    // EF BF BD is the valid UTF-8 form of U+FFFD. Finding that character after decoding is
    // therefore no proof of bad bytes, and this text must not be read as Windows-1252.
    QTest::newRow("UTF-8 replacement character") << "41EFBFBD" << QStringLiteral("A\uFFFD");
}

void TestConnection::textThatIsNotUtf8KeepsItsCharacters()
{
    QFETCH(QString, storedBytes);
    QFETCH(QString, text);
    TestDataFile file;
    // The CAST marks the raw bytes as text without converting them. A QString could not carry
    // them, because it would reach the database as valid text.
    SharedDb().execDML(
        QStringLiteral("INSERT INTO NOTES (ID, NAME) VALUES (1, CAST(X'%1' AS TEXT))")
            .arg(storedBytes));
    QCOMPARE(SharedDb().execQuery(QStringLiteral("SELECT NAME FROM NOTES")).getStringField("NAME"),
             text);
}

void TestConnection::nonAsciiPathOpensThatFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ñandú – cuentas €.db"));
    CppSQLite3DB db;
    db.open(path);
    db.execDML(QStringLiteral("CREATE TABLE T(ID INTEGER)"));
    db.close();
    QVERIFY(QFileInfo::exists(path));
    // The folder must hold this one name and nothing else; a path converted with the wrong
    // encoding would leave a file with a garbled name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TestConnection::nameLikeAUriOpensThatFile()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The name has to begin with "file:" to look like a URI, so it is given relative to the
    // current folder and not as a full path. SQLite with URI names turned on would open copy.db
    // instead.
    QDir::setCurrent(dir.path());
    CppSQLite3DB db;
    db.open(QStringLiteral("file:copy.db"));
    db.close();
    // The current folder belongs to the whole process, so it is put back before the other tests
    // run and before `dir` is removed.
    QDir::setCurrent(previous);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("file:copy.db")});
}

void TestConnection::reopenOnSecondFile()
{
    QTemporaryDir dir;
    CppSQLite3DB db;
    db.open(dir.filePath(QStringLiteral("first.db")));
    db.execDML(QStringLiteral("CREATE TABLE FIRST(ID INTEGER)"));
    db.close();
    QVERIFY(!db.isOpen());
    db.open(dir.filePath(QStringLiteral("second.db")));
    // The same object must now see the second file only; a table left over from the first would
    // mean that close() did not let go of it.
    QVERIFY(!db.tableExists(QStringLiteral("FIRST")));
    db.execDML(QStringLiteral("CREATE TABLE SECOND(ID INTEGER)"));
    QVERIFY(db.tableExists(QStringLiteral("SECOND")));
}

void TestConnection::readOnlyLeavesTheFileAlone()
{
    TestDataFile file;
    file.exec({"INSERT INTO NOTES (ID, NAME) VALUES (1, 'kept')"});
    // Closed before the bytes are read, so that `before` shows the file as it is with no
    // connection of this test still at work on it.
    SharedDb().close();
    QFile original(file.path());
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    CppSQLite3DB db;
    db.open(file.path(), CppSQLite3DB::Access::ReadOnly);
    QCOMPARE(db.execQuery(QStringLiteral("SELECT NAME FROM NOTES")).getStringField(0),
             QStringLiteral("kept"));
    // The failed DELETE must be stopped by the connection itself; the file's permissions play no
    // part here.
    QVERIFY(messageOf([&db] {
                db.execDML(QStringLiteral("DELETE FROM NOTES"));
            }).startsWith("SQLITE_READONLY[8]"));
    // From here on the connection works on a copy in memory, so the DELETE that failed above
    // succeeds, and the comparison below proves that it did not reach the file.
    db.copyIntoMemory();
    db.execDML(QStringLiteral("DELETE FROM NOTES"));
    QCOMPARE(db.execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES")), 0);
    db.close();
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);

    const QString missing = file.folder() + QStringLiteral("/missing.db");
    // Opening for reading must fail on a missing file and must not create an empty one in its
    // place.
    QVERIFY(messageOf([&] {
                db.open(missing, CppSQLite3DB::Access::ReadOnly);
            }).startsWith("SQLITE_CANTOPEN[14]"));
    QVERIFY(!QFile::exists(missing));
}

void TestConnection::busyWaitEndsAndGivesNotice()
{
    TestDataFile file;
    CppSQLite3DB other;
    other.open(file.path());
    // The exclusive lock keeps even the SELECT below waiting.
    other.execDML(QStringLiteral("BEGIN EXCLUSIVE"));
    int notices = 0;
    // The wait is limited to 300 ms, and the notice must come once during it, however often the
    // lock is tried again.
    SharedDb().setBusyWait(
        300, [&notices] { ++notices; }, 100);
    QElapsedTimer waited;
    waited.start();
    QVERIFY(messageOf([] {
                SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES"));
            }).startsWith("SQLITE_BUSY[5]"));
    QVERIFY(waited.elapsed() >= 300);
    QCOMPARE(notices, 1);
    other.execDML(QStringLiteral("COMMIT"));
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES")), 0);
    // With the lock gone the query runs at once, so no second notice may be given.
    QCOMPARE(notices, 1);
}

void TestConnection::busyTimeoutIsSixtySeconds()
{
    TestDataFile file;
    // The setting is in milliseconds; the test has not called setBusyWait(), so this is what the
    // connection has by default.
    QCOMPARE(SharedDb().execScalar(QStringLiteral("PRAGMA busy_timeout")), 60000);
}

// Without the transaction the second query would see the row another program added between.
void TestConnection::readTransactionSeesOneState()
{
    TestDataFile file;
    CppSQLite3DB other;
    other.open(file.path());
    // The other connection gives up at once, so the test does not sit through a wait that cannot
    // succeed while this same thread holds the lock.
    other.setBusyWait(0, {}, 0);
    {
        const ReadTransaction transaction;
        // This first read counts as much as the transaction: SQLite takes the read lock with the
        // first query, not with a plain BEGIN.
        QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES")), 0);
        QVERIFY(messageOf([&other] {
                    other.execDML(QStringLiteral("INSERT INTO NOTES (ID) VALUES (1)"));
                }).startsWith("SQLITE_BUSY[5]"));
        QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES")), 0);
    }
    // The end of the block destroyed the transaction and released the lock, which is why the same
    // INSERT now succeeds.
    QVERIFY(!SharedDb().inTransaction());
    other.execDML(QStringLiteral("INSERT INTO NOTES (ID) VALUES (1)"));
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES")), 1);
}

void TestConnection::failedWriteLeavesNothing()
{
    TestDataFile file;
    // The trigger lets the first insert through and refuses the second, so there is something to
    // undo. Being temporary, it belongs to the connection and is not stored in the file.
    file.exec({"CREATE TEMP TRIGGER REFUSE BEFORE INSERT ON NOTES WHEN NEW.ID = 2 "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    QVERIFY(messageOf([] {
                WriteTransaction transaction;
                SharedDb().execDML(QStringLiteral("INSERT INTO NOTES (ID) VALUES (1)"));
                SharedDb().execDML(QStringLiteral("INSERT INTO NOTES (ID) VALUES (2)"));
                // Not reached here: the second insert throws, and the destructor of `transaction`
                // has to roll back. RAISE(ABORT) undoes only its own statement and would leave row
                // 1 in an open transaction.
                transaction.commit();
            }).contains("refused"));
    QVERIFY(!SharedDb().inTransaction());
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES")), 0);
}

// The identifier is read once the write lock is held, so a writer that holds it first makes
// the insert wait (here: give up) instead of both taking the same identifier.
void TestConnection::nextIdentifierIsTakenUnderTheWriteLock()
{
    TestDataFile file;
    CppSQLite3DB other;
    other.open(file.path());
    // Takes the write lock at once but still lets others read, so a highest identifier read too
    // early would be an outdated one.
    other.execDML(QStringLiteral("BEGIN IMMEDIATE"));
    other.execDML(QStringLiteral("INSERT INTO NOTES (ID) VALUES (1)"));
    SharedDb().setBusyWait(50, {}, 0);
    const auto insert = [] {
        return InsertWithNextId(QStringLiteral("NOTES"), [](int id) {
            SharedDb().execDML(QStringLiteral("INSERT INTO NOTES (ID) VALUES (%1)").arg(id));
        });
    };
    // The shared connection gives up after 50 ms without having inserted anything.
    QVERIFY(messageOf([&] { insert(); }).startsWith("SQLITE_BUSY[5]"));
    other.execDML(QStringLiteral("COMMIT"));
    // The other program's row 1 is now visible, so the new one is 2; an identifier kept from the
    // failed attempt would have been 1 and would have clashed.
    QCOMPARE(insert(), 2);
    QVERIFY(!SharedDb().inTransaction());
}

QTEST_GUILESS_MAIN(TestConnection)
#include "test_connection.moc"
