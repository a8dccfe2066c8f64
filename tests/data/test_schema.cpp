#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "data/database.h"
#include "data/schema.h"

namespace {

struct ColumnInfo
{
    QString name;
    QString type;
    bool key;
    bool operator==(const ColumnInfo &) const = default;
};

QList<ColumnInfo> columnsOf(CppSQLite3DB &db, const QString &table)
{
    QList<ColumnInfo> columns;
    for (CppSQLite3Query q = db.execQuery(QStringLiteral("PRAGMA table_info(%1)").arg(table));
         !q.eof(); q.nextRow())
        columns.append(
            {q.getStringField("name"), q.getStringField("type"), q.getIntField("pk") > 0});
    return columns;
}

// Joins the stored CREATE statements, sorted by name, so two calls give equal text just when no
// table, view or column definition has changed between them.
QString schemaText(CppSQLite3DB &db)
{
    QStringList parts;
    for (CppSQLite3Query q =
             db.execQuery(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
         !q.eof(); q.nextRow())
        parts << q.getStringField("sql");
    return parts.join(u'\n');
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

  private slots:
    // QTest calls this before each test function and before each row of a data-driven one, so the
    // counter gives every run its own file. m_count keeps the number of the current file, from
    // which a test can build the path again.
    void init() { m_db.open(m_dir.filePath(QStringLiteral("%1.db").arg(++m_count))); }
    void cleanup() { m_db.close(); }

    void newFileGetsEveryDeclaredTable();
    void failedUpgradeLeavesTheFileAsItWas();
    void currentFileIsOnlyRead();
    void upgrades_data();
    void upgrades();
    void addedColumnReadsNullAsZero();
    void secondRunChangesNothing();
    void notADatabaseFailsAtTheFirstStatement();
    void anotherProgramsFile_data();
    void anotherProgramsFile();

  private:
    QTemporaryDir m_dir;
    CppSQLite3DB m_db;
    int m_count = 0;
};

// The declared tables, written out here rather than taken from the code's own list.
void TestSchema::newFileGetsEveryDeclaredTable()
{
    EnsureSchema(m_db);
    // SQLite keeps the column list as it was written in the statement, so a changed space, type or
    // column order fails the comparison. The order of the tables counts too.
    const QStringList expected{
        "CREATE TABLE ACCOUNTS(PARENT INTEGER,ID INTEGER PRIMARY KEY,ACCTYPE INTEGER,"
        "DESCRIPTION TEXT,SHORTCUT1 INTEGER,SHORTCUT2 INTEGER,ID_CUR INTEGER,OBSERVATIONS TEXT)",
        "CREATE TABLE CURRENCIES(ID INTEGER PRIMARY KEY,CURTYPE INTEGER,PREFIX TEXT,"
        "DESCRIPTION TEXT,REFERENCE INTEGER,VALUE FLOAT,OBSERVATIONS TEXT)",
        "CREATE TABLE DAILYINPUT(ID INTEGER PRIMARY KEY,DATE TEXT,OPERID INTEGER,ACCFROM INTEGER,"
        "ACCTO INTEGER,OPERTYPE INTEGER,VALUE FLOAT,CUR_EXCHANGE FLOAT,CUR_COMISSION FLOAT,"
        "OBSERVATIONS TEXT)",
        "CREATE TABLE CONTACTSCAT(PARENT INTEGER,ID INTEGER PRIMARY KEY,DESCRIPTION TEXT,"
        "SHORTCUT1 INTEGER,SHORTCUT2 INTEGER,TYPE INTEGER,OBSERVATIONS TEXT)",
        "CREATE TABLE CONTACTS(ID INTEGER PRIMARY KEY,CATEGORY INTEGER,NAME TEXT,SURNAME TEXT,"
        "PHONE TEXT,ADDRESS TEXT,MAILS TEXT,OBSERVATIONS TEXT)",
        "CREATE TABLE NOTES(ID INTEGER PRIMARY KEY,CATEGORY INTEGER,NAME TEXT,OBSERVATIONS TEXT)",
        "CREATE TABLE TASKDATA(ID INTEGER PRIMARY KEY,PARENT INTEGER,CATEGORY INTEGER,NAME TEXT,"
        "START_DATE TEXT,FINISH_DATE TEXT,PRIO INTEGER,COMPLETED FLOAT,ALLOCATEDTO INTEGER,"
        "DIFFICULTY INTEGER,WEIGHT FLOAT,TYPE INTEGER,OBSERVATIONS TEXT)",
    };
    QStringList created;
    for (CppSQLite3Query q = m_db.execQuery(QStringLiteral("SELECT sql FROM sqlite_master"));
         !q.eof(); q.nextRow())
        created << q.getStringField(0);
    QCOMPARE(created, expected);
    QVERIFY(SchemaIsCurrent(m_db));
}

// One failing statement leaves the file as it was: no table of the upgrade stays behind.
void TestSchema::failedUpgradeLeavesTheFileAsItWas()
{
    // Tables and views share one set of names in SQLite, so this view blocks a table called NOTES,
    // and a view cannot be given new columns either. The upgrade has to fail at that point.
    m_db.execDML(QStringLiteral("CREATE VIEW NOTES AS SELECT 1 AS ID"));
    QVERIFY(!SchemaIsCurrent(m_db));
    QVERIFY_THROWS_EXCEPTION(CppSQLite3Exception, EnsureSchema(m_db));
    // The failure must also end the transaction, or later statements on this connection would join
    // it. The count of 1 below is the view alone.
    QVERIFY(!m_db.inTransaction());
    QCOMPARE(m_db.execScalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")), 1);
}

// A current file is only read: one that may not be written still opens.
void TestSchema::currentFileIsOnlyRead()
{
    EnsureSchema(m_db);
    // m_count has not moved since init(), so this is the path of the file just upgraded. Reopened
    // read-only, it would answer any write with an error, which EnsureSchema would have to pass on
    // or hide.
    const QString path = m_dir.filePath(QStringLiteral("%1.db").arg(m_count));
    m_db.close();
    m_db.open(path, CppSQLite3DB::Access::ReadOnly);
    EnsureSchema(m_db);
    QVERIFY(SchemaIsCurrent(m_db));
}

// "before" holds statements parted by semicolons, "columnsAfter" the names in table order and
// "keyAfter" the key column, empty for none. "tablesAfter" counts the whole file: the seven
// declared tables plus any extra ones.
void TestSchema::upgrades_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columnsAfter");
    QTest::addColumn<QString>("keyAfter");
    QTest::addColumn<int>("tablesAfter");

    // ALTER TABLE can only append a column, so ID_CUR ends up behind OBSERVATIONS, unlike in a new
    // file. Code reading these tables cannot rely on column positions.
    QTest::newRow("missing ID_CUR is added at the end")
        << "CREATE TABLE ACCOUNTS(PARENT INTEGER,ID INTEGER PRIMARY KEY,ACCTYPE INTEGER,"
           "DESCRIPTION TEXT,SHORTCUT1 INTEGER,SHORTCUT2 INTEGER,OBSERVATIONS TEXT)"
        << "ACCOUNTS" << QStringList{"PARENT",    "ID",        "ACCTYPE",      "DESCRIPTION",
                                     "SHORTCUT1", "SHORTCUT2", "OBSERVATIONS", "ID_CUR"}
        << "ID" << 7;
    // SQLite compares column names without regard to case, so adding OBSERVATIONS beside
    // "observations" would fail as a duplicate. The old spelling stays.
    QTest::newRow("lower-case column counts as present")
        << "CREATE TABLE NOTES(ID INTEGER PRIMARY KEY,CATEGORY INTEGER,NAME TEXT,observations TEXT)"
        << "NOTES" << QStringList{"ID", "CATEGORY", "NAME", "observations"} << "ID" << 7;
    QTest::newRow("lower-case table counts as present")
        << "CREATE TABLE notes(ID INTEGER PRIMARY KEY,CATEGORY INTEGER,NAME TEXT)"
        << "NOTES" << QStringList{"ID", "CATEGORY", "NAME", "OBSERVATIONS"} << "ID" << 7;
    // Eight tables: the seven declared ones and MINE.
    QTest::newRow("extra column and extra table stay")
        << "CREATE TABLE NOTES(ID INTEGER PRIMARY KEY,EXTRA TEXT);CREATE TABLE MINE(X INTEGER)"
        << "NOTES" << QStringList{"ID", "EXTRA", "CATEGORY", "NAME", "OBSERVATIONS"} << "ID" << 8;
    // SQLite cannot add a PRIMARY KEY column to an existing table, so ID comes in as an ordinary
    // column and the key stays empty.
    QTest::newRow("added ID is not a key")
        << "CREATE TABLE CONTACTS(NAME TEXT)"
        << "CONTACTS" << QStringList{"NAME",  "ID",      "CATEGORY", "SURNAME",
                                     "PHONE", "ADDRESS", "MAILS",    "OBSERVATIONS"}
        << "" << 7;
}

void TestSchema::upgrades()
{
    QFETCH(QString, before);
    QFETCH(QString, table);
    QFETCH(QStringList, columnsAfter);
    QFETCH(QString, keyAfter);
    QFETCH(int, tablesAfter);
    // The split knows nothing of SQL, so no statement in the data may contain a semicolon inside a
    // literal.
    for (const QString &sql : before.split(u';'))
        m_db.execDML(sql);
    EnsureSchema(m_db);

    QStringList names;
    QString key;
    for (const ColumnInfo &c : columnsOf(m_db, table)) {
        names << c.name;
        if (c.key)
            key = c.name;
    }
    QCOMPARE(names, columnsAfter);
    QCOMPARE(key, keyAfter);
    QCOMPARE(
        m_db.execScalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")),
        tablesAfter);
}

void TestSchema::addedColumnReadsNullAsZero()
{
    m_db.execDML(QStringLiteral("CREATE TABLE ACCOUNTS(ID INTEGER PRIMARY KEY,DESCRIPTION TEXT)"));
    m_db.execDML(QStringLiteral("INSERT INTO ACCOUNTS (ID, DESCRIPTION) VALUES (4, 'Cash')"));
    EnsureSchema(m_db);
    CppSQLite3Query q = m_db.execQuery(QStringLiteral("SELECT * FROM ACCOUNTS"));
    // A row that was there before the column holds NULL in it. getIntField turns that into 0, so
    // readers of ID_CUR need no check for NULL.
    QVERIFY(q.fieldIsNull(q.fieldIndex("ID_CUR")));
    QCOMPARE(q.getIntField("ID_CUR"), 0);
    QCOMPARE(q.getStringField("DESCRIPTION"), QStringLiteral("Cash"));
}

void TestSchema::secondRunChangesNothing()
{
    // The table lacks most of its columns and spells one in lower case, so the first run has real
    // work to do and the second must recognise the result as complete.
    m_db.execDML(QStringLiteral("CREATE TABLE TASKDATA(ID INTEGER PRIMARY KEY,name TEXT)"));
    EnsureSchema(m_db);
    const QString first = schemaText(m_db);
    EnsureSchema(m_db);
    QCOMPARE(schemaText(m_db), first);
}

void TestSchema::notADatabaseFailsAtTheFirstStatement()
{
    // The connection is still open on the file from init() and is used again for the text file.
    m_db.close();
    const QString path = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("These are my notes, not a database.\n").repeated(100));
    text.close();
    const qint64 size = QFile(path).size();

    // Opening succeeds because SQLite does not read the file header until a statement needs it.
    // The error therefore comes from EnsureSchema, and the length must be the same afterwards.
    m_db.open(path);
    try {
        EnsureSchema(m_db);
        QFAIL("the upgrade went through on a text file");
    } catch (const CppSQLite3Exception &e) {
        QCOMPARE(e.errorMessage(), QStringLiteral("SQLITE_NOTADB[26]: file is not a database"));
    }
    QCOMPARE(QFile(path).size(), size);
}

void TestSchema::anotherProgramsFile_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("foreign");
    QTest::newRow("empty file") << QStringList() << false;
    QTest::newRow("a contacts table of its own")
        << QStringList{QStringLiteral("CREATE TABLE contacts(id INTEGER, email TEXT)")} << true;
    // AUTOINCREMENT makes SQLite create its own table sqlite_sequence, which stays after t is
    // dropped. The file is then not empty, yet holds no table of another program.
    QTest::newRow("only SQLite's own table")
        << QStringList{QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY AUTOINCREMENT)"),
                       QStringLiteral("INSERT INTO t DEFAULT VALUES"),
                       QStringLiteral("DROP TABLE t")}
        << false;
    // An ACCOUNTS table, in any case of letters, is enough to tell the file as one of ours.
    // CONTACTS alone is not, as the row with the other contacts table shows.
    QTest::newRow("an earlier edition with accounts only")
        << QStringList{QStringLiteral("CREATE TABLE CONTACTS(ID INTEGER)"),
                       QStringLiteral("CREATE TABLE accounts(ID INTEGER)")}
        << false;
    QTest::newRow("operations only")
        << QStringList{QStringLiteral("CREATE TABLE DAILYINPUT(ID INTEGER)")} << false;
}

void TestSchema::anotherProgramsFile()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, foreign);
    for (const QString &sql : statements)
        m_db.execDML(sql);
    QCOMPARE(IsForeignDataFile(m_db), foreign);
}

QTEST_GUILESS_MAIN(TestSchema)
#include "test_schema.moc"
