#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "data/database.h"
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
    void nonAsciiPathOpensThatFile();
    void nameLikeAUriOpensThatFile();
    void reopenOnSecondFile();
};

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
    SharedDb().execDML(QStringLiteral("INSERT INTO ACCOUNTS (ID) VALUES (1)"));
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
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM CURRENCIES"));
    QVERIFY(!q.eof());
    QCOMPARE(q.getIntField("CURTYPE"), 0);
    QCOMPARE(q.getFloatField("VALUE"), 0.0);
    QCOMPARE(q.getStringField("PREFIX"), QString());
    QCOMPARE(q.getIntField("CURTYPE", 7), 7);
}

void TestConnection::emptyQueryIsAtEndAtOnce()
{
    TestDataFile file;
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM NOTES"));
    QVERIFY(q.eof());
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
    QTest::newRow("empty table") << QList<int>{} << 1;
    QTest::newRow("gaps below the highest") << QList<int>{3, 7, 41} << 42;
    QTest::newRow("negative only") << QList<int>{-5} << -4;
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
    insert.bind(1, 1);
    insert.bind(2, text);
    QCOMPARE(insert.execDML(), 1);
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT NAME FROM NOTES WHERE ID = 1"));
    QCOMPARE(q.getStringField("NAME"), text);
    QVERIFY(SharedDb().tableExists(QStringLiteral("NOTES")));
}

void TestConnection::namesAreMatchedByTheirText()
{
    TestDataFile file;
    SharedDb().execDML(QStringLiteral("INSERT INTO TASKDATA (ID, PRIO, NAME) VALUES (1, 3, '7')"));
    CppSQLite3Query q = SharedDb().execQuery(QStringLiteral("SELECT * FROM TASKDATA"));
    char name[] = "PRIO"; // one buffer holding two names in turn
    QCOMPARE(q.getIntField(name), 3);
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
    QTest::newRow("UTF-8") << "436166C3A9" << QStringLiteral("Caf\u00E9");
    QTest::newRow("UTF-8 replacement character") << "41EFBFBD" << QStringLiteral("A\uFFFD");
}

void TestConnection::textThatIsNotUtf8KeepsItsCharacters()
{
    QFETCH(QString, storedBytes);
    QFETCH(QString, text);
    TestDataFile file;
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
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TestConnection::nameLikeAUriOpensThatFile()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    CppSQLite3DB db;
    db.open(QStringLiteral("file:copy.db"));
    db.close();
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
    QVERIFY(!db.tableExists(QStringLiteral("FIRST")));
    db.execDML(QStringLiteral("CREATE TABLE SECOND(ID INTEGER)"));
    QVERIFY(db.tableExists(QStringLiteral("SECOND")));
}

QTEST_GUILESS_MAIN(TestConnection)
#include "test_connection.moc"
