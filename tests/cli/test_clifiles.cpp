/*
 * Runs the command-line tool as a child process on files built for one test row, then checks its
 * exit code, standard output and standard error. A test asks make() for a fixture by name;
 * files(), check() and damagedFileIsAFinding() also compare folderContents() from before and after
 * the run, so that a changed byte or a left-over side file fails them. init() gives each row a
 * folder of its own, so rows share no files. The exit codes expected are 0 for a report or a check
 * without findings, 1 for findings, and 2 for a file that cannot be read or output that cannot be
 * written.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "data/database.h"
#include "data/schema.h"
#include "toolrun.h"

// ledgora-cli on files it must read without changing a byte: current, older, empty, foreign,
// damaged, deep, wide and locked ones, and its output where it cannot be written.
class TestCliFiles : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void files_data();
    void files();
    void check_data();
    void check();
    void damagedFileIsAFinding();
    void deepAndWideHierarchies_data();
    void deepAndWideHierarchies();
    void lockedFileIsWaitedForFiveSeconds();
    void nameThatIsNotUtf8();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();

  private:
    // Makes the fixture of that name as `name` in the folder; returns its path.
    QString make(const QString &fixture, const QString &name = QStringLiteral("data.db"));
    // Every file of the folder with its bytes.
    QMap<QString, QByteArray> folderContents() const;

    // Replaced by init(); dropping the old object removes the previous row's folder with its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Opens (and so creates) the file at `path` and runs the statements in one transaction. With
// `declaredTables` false EnsureSchema is left out, so the file holds just what the statements
// create; the fixtures for older, empty and foreign files depend on that.
void execAll(const QString &path, const QStringList &statements, bool declaredTables = true)
{
    CppSQLite3DB db;
    db.open(path);
    if (declaredTables)
        EnsureSchema(db);
    db.execDML(QStringLiteral("BEGIN"));
    for (const QString &sql : statements)
        db.execDML(sql);
    db.execDML(QStringLiteral("COMMIT"));
}

// One currency, one account and one operation of type 4. For that type the 0 in ACCTO is not shown
// as an account: kCurrentList expects it as "Initial".
const QStringList kCurrentRows{
    "INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) VALUES (1, 'Euro', 0, 1)",
    "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES (1, 0, 0, 'Cash', 1)",
    "INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE) VALUES "
    "(1, '2009-03-05 10:00', 4, 1, 0, 5)"};

// The line `list` prints for kCurrentRows: seven cells with tabs between them, the value with two
// decimals. The tab before the line end belongs to an empty seventh cell.
const QByteArray kCurrentList = "1\t2009-03-05 10:00\tSingle account operation\tCash\tInitial\t"
                                "5.00\t\n";

// Overwrites from offset `at` and keeps the other bytes, since ReadWrite does not truncate. A
// failing QVERIFY here returns from this helper alone: the failure is recorded, but the caller
// goes on.
void writeBytes(const QString &path, const QByteArray &bytes, qint64 at = 0)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    file.write(bytes);
}

// A chain of `levels` accounts (or as many side by side), the last one holding 1 euro.
QStringList hierarchyRows(int accounts, bool chain)
{
    // The recursive query counts from 1 to `accounts`, so one statement adds all the rows. In a
    // chain the parent is i - 1: account 1 gets parent 0 and is at the top, account 3 gets parent
    // 2. Side by side each parent is 0. The one operation names the last account in ACCFROM.
    return {
        "INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) VALUES (1, 'Euro', 0, 1)",
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "%1) INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) "
                       "SELECT i, %2, 2, 'A' || i, 1 FROM n")
            .arg(accounts)
            .arg(chain ? QStringLiteral("i - 1") : QStringLiteral("0")),
        QStringLiteral("INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE) VALUES "
                       "(1, '2009-03-05 10:00', 4, %1, 0, 1)")
            .arg(accounts)};
}

} // namespace

void TestCliFiles::init()
{
    // Qt Test calls init() before each test function and again before each of its data rows.
    m_dir = std::make_unique<QTemporaryDir>();
}

// Fixture names are matched literally against the branches below. A name that matches none still
// returns a path, but no file is made there, so a new row in a data table needs its branch here.
QString TestCliFiles::make(const QString &fixture, const QString &name)
{
    const QString path = m_dir->filePath(name);
    if (fixture == "current") {
        execAll(path, kCurrentRows);
    } else if (fixture == "older edition") {
        // Fewer tables and columns than the current rows use: DAILYINPUT has no OPERTYPE and no
        // accounts. The account's parent 9 does not exist, which check() expects as a finding
        // after the upgrade.
        execAll(path,
                {"CREATE TABLE DAILYINPUT (ID INTEGER PRIMARY KEY, DATE TEXT, VALUE FLOAT)",
                 "INSERT INTO DAILYINPUT VALUES (7, '2001-02-03 04:05', 12.5)",
                 "CREATE TABLE ACCOUNTS (ID INTEGER PRIMARY KEY, PARENT INTEGER)",
                 "INSERT INTO ACCOUNTS VALUES (1, 9)"},
                false);
    } else if (fixture == "empty SQLite file") {
        // Setting user_version makes SQLite write the header page. Without any write the file
        // would stay at zero bytes and would not be an SQLite file without tables.
        execAll(path, {"PRAGMA user_version = 1"}, false);
    } else if (fixture == "another program's file") {
        execAll(path, {"CREATE TABLE contacts (name TEXT)", "INSERT INTO contacts VALUES ('x')"},
                false);
    } else if (fixture == "not a database") {
        // The 15 characters and the zero byte are the 16-byte mark that every SQLite 3 file begins
        // with. The header fields after it are filled with 'x', so looking at the mark alone would
        // take this for a database.
        writeBytes(path, QByteArray("SQLite format 3") + '\0' + QByteArray(4000, 'x'));
    } else if (fixture == "truncated") {
        execAll(path, kCurrentRows);
        // The header at the start survives and the content behind byte 8192 is gone, so the damage
        // shows up only as SQLite reads further.
        QFile(path).resize(8192);
    } else if (fixture == "damaged pages") {
        execAll(path, kCurrentRows);
        // Overwrites 200 bytes inside the file and leaves the header as it was, so the file still
        // opens as a database and fails once the damaged part is read.
        writeBytes(path, QByteArray(200, '\xff'), 8192);
    } else if (fixture == "identifier beyond 32 bits") {
        // 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, the identifier of the row that
        // is already there. The second wide row is what makes the message count "1 more".
        execAll(path,
                kCurrentRows + QStringList{"INSERT INTO DAILYINPUT (ID) VALUES (4294967297)",
                                           "INSERT INTO DAILYINPUT (ID) VALUES (4294967298)"});
    } else if (fixture == "broken links") {
        // Each kind of broken link sits beside a valid one. Currency 2 refers to a missing 8,
        // while 3 and 4 refer to each other; accounts 3 and 4 are each other's parent, and task 1
        // is its own. Account 4 with currency 0 and account 6 with type 5 and currency -1 are not
        // expected among the findings for currencies.
        execAll(path, {
                          "INSERT INTO CURRENCIES (ID, REFERENCE) VALUES (1, 0), (2, 8), (3, 4), "
                          "(4, 3)",
                          "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, ID_CUR) VALUES "
                          "(1, 0, 0, 1), (2, 9, 0, 1), (3, 4, 0, 1), (4, 3, 0, 0), (5, 0, 2, 7), "
                          "(6, 0, 5, -1)",
                          "INSERT INTO DAILYINPUT (ID, OPERTYPE, ACCFROM, ACCTO) VALUES "
                          "(1, 0, 99, 1), (2, 4, 1, 3), (3, 1, 1, 98)",
                          "INSERT INTO CONTACTSCAT (ID, PARENT) VALUES (1, 5)",
                          "INSERT INTO TASKDATA (ID, PARENT) VALUES (1, 1)",
                      });
    } else if (fixture == "out of range and not UTF-8") {
        // The wide values are an identifier of 2^32 + 1 and the smallest 64-bit integer. The CAST
        // stores the bytes as they are; after "Caf" come 9E and 80, which cannot begin a UTF-8
        // character.
        execAll(path, {
                          "INSERT INTO ACCOUNTS (ID, PARENT) VALUES (4294967297, 0), (2, 0)",
                          "INSERT INTO DAILYINPUT (ID, ACCFROM, ACCTO, OPERTYPE) VALUES "
                          "(1, 2, -9223372036854775808, 4)",
                          "INSERT INTO NOTES (ID, NAME) VALUES (3, CAST(X'4361669E80' AS TEXT))",
                      });
    } else if (fixture == "chain" || fixture == "side by side") {
        execAll(path, hierarchyRows(100000, fixture == "chain"));
    }
    return path;
}

QMap<QString, QByteArray> TestCliFiles::folderContents() const
{
    QMap<QString, QByteArray> contents;
    // Lists whatever is in the folder, not just the data file, so that a journal left beside it
    // makes the comparison fail too.
    for (const QFileInfo &info : QDir(m_dir->path()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        // A file that cannot be opened is left out of the map without a failure.
        if (file.open(QIODevice::ReadOnly))
            contents.insert(info.fileName(), file.readAll());
    }
    return contents;
}

void TestCliFiles::files_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    // A part of the one line expected on standard error; an empty text means that nothing may be
    // printed there.
    QTest::addColumn<QString>("err");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("current") << "current"
                             << "list" << 0 << "" << kCurrentList;
    // The columns this edition lacks read as defaults: the type becomes "Transaction" and both
    // accounts stay empty. The stored 12.5 is printed as 12.50.
    QTest::newRow("older edition, read as upgraded")
        << "older edition"
        << "list" << 0 << "" << QByteArray("7\t2001-02-03 04:05\tTransaction\t\t\t12.50\t\n");
    // The file's one account has a parent that does not exist, and the expected report is the
    // total line alone.
    QTest::newRow("older edition, statistics") << "older edition"
                                               << "stats" << 0 << "" << QByteArray("0\tTotal\t\n");
    QTest::newRow("empty SQLite file") << "empty SQLite file"
                                       << "list" << 0 << "" << QByteArray();
    QTest::newRow("another program's file") << "another program's file"
                                            << "stats" << 2 << "not a data file: " << QByteArray();
    QTest::newRow("not a database") << "not a database"
                                    << "list" << 2 << "SQLITE_NOTADB[26]" << QByteArray();
    QTest::newRow("truncated") << "truncated"
                               << "list" << 2 << "SQLITE_CORRUPT[11]" << QByteArray();
    QTest::newRow("identifier beyond 32 bits")
        << "identifier beyond 32 bits"
        << "list" << 2
        << "ledgora-cli: DAILYINPUT row 4294967297: identifier out of range (and 1 more rows; see "
           "ledgora-cli check)"
        << QByteArray();
}

void TestCliFiles::files()
{
    QFETCH(QString, fixture);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QByteArray, out);
    const QString path = make(fixture);
    // Taken after make() and before the run, so that a difference can only come from the tool.
    const QMap<QString, QByteArray> before = folderContents();
    const ToolRun result = RunTool({command, "--db", path});
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, out);
    if (err.isEmpty()) {
        QCOMPARE(result.err, QByteArray());
    } else {
        QVERIFY2(result.err.contains(err.toUtf8()), result.err.constData());
        // One line end means one message: a second warning or a repeated error fails the test.
        QCOMPARE(result.err.count('\n'), 1);
    }
    QVERIFY(folderContents() == before);
}

void TestCliFiles::check_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("findings");
    QTest::newRow("clean") << "current" << 0 << QStringList();
    // The findings are compared as one text, so their order counts: missing rows first, loops
    // last. A loop is one finding that lists its members, even with a single member as in
    // TASKDATA.
    QTest::newRow("broken links") << "broken links" << 1
                                  << QStringList{
                                         "ACCOUNTS row 2: parent 9 is missing",
                                         "CONTACTSCAT row 1: parent 5 is missing",
                                         "CURRENCIES row 2: reference currency 8 is missing",
                                         "ACCOUNTS row 5: currency 7 is missing",
                                         "DAILYINPUT row 1: account 99 (From) is missing",
                                         "DAILYINPUT row 3: account 98 (To) is missing",
                                         "ACCOUNTS rows 3, 4: their parents form a loop",
                                         "TASKDATA rows 1: their parents form a loop",
                                         "CURRENCIES rows 3, 4: their references form a loop"};
    QTest::newRow("out of range and not UTF-8")
        << "out of range and not UTF-8" << 1
        << QStringList{"ACCOUNTS row 4294967297: identifier out of range",
                       "DAILYINPUT row 1: ACCTO out of range",
                       "NOTES row 3: NAME is not UTF-8 (read as Windows-1252)"};
    QTest::newRow("older edition, checked as upgraded")
        << "older edition" << 1 << QStringList{"ACCOUNTS row 1: parent 9 is missing"};
    QTest::newRow("empty SQLite file") << "empty SQLite file" << 0 << QStringList();
}

void TestCliFiles::check()
{
    QFETCH(QString, fixture);
    QFETCH(int, exitCode);
    QFETCH(QStringList, findings);
    const QString path = make(fixture);
    const QMap<QString, QByteArray> before = folderContents();
    const ToolRun result = RunTool({"check", "--db", path});
    // Compared first, so that a run that failed shows its message in the test log and not just a
    // wrong exit code.
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, exitCode);
    // Each finding ends its line, the last one too; without findings the output must be empty, not
    // a lone line end.
    const QString expected = findings.isEmpty() ? QString() : findings.join(u'\n') + u'\n';
    QCOMPARE(QString::fromUtf8(result.out), expected);
    QVERIFY(folderContents() == before);
}

// The file's structure is damaged: the check says so (exit 1) where a report cannot read it.
void TestCliFiles::damagedFileIsAFinding()
{
    const QString path = make("damaged pages");
    const QMap<QString, QByteArray> before = folderContents();
    const ToolRun checked = RunTool({"check", "--db", path});
    QCOMPARE(checked.exitCode, 1);
    // Only the prefix is compared; the details after it are left open.
    QVERIFY2(checked.out.startsWith("damaged file: "), checked.out.constData());
    const ToolRun listed = RunTool({"list", "--db", path});
    QCOMPARE(listed.exitCode, 2);
    QVERIFY2(listed.err.contains("SQLITE_CORRUPT[11]"), listed.err.constData());
    QVERIFY(folderContents() == before);
}

void TestCliFiles::deepAndWideHierarchies_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("statsLines");
    // The chain's path has 100000 letters "A" and 488895 digits (9 + 2*90 + 3*900 + 4*9000 +
    // 5*90000 + 6). Each of the 99,999 backslashes counts twice because it is escaped, which gives
    // 788893 characters in all.
    QTest::addColumn<int>("pathLength");
    // "A1" to "A100000" and the 99,999 backslashes between them, each escaped.
    QTest::newRow("100,000 levels") << "chain" << 100001 << 100000 + 488895 + 2 * 99999;
    // Only account 100000 holds money, so two lines are enough for 100,000 accounts, and its path
    // is just "A100000", 7 characters.
    QTest::newRow("100,000 side by side") << "side by side" << 2 << 7;
}

void TestCliFiles::deepAndWideHierarchies()
{
    QFETCH(QString, fixture);
    QFETCH(int, statsLines);
    QFETCH(int, pathLength);
    const QString path = make(fixture);
    // RunTool gives up after a minute and then returns exit code -1, so a tool that gets too slow
    // on 100,000 accounts fails here too.
    const ToolRun stats = RunTool({"stats", "--db", path});
    QCOMPARE(stats.err, QByteArray());
    QCOMPARE(stats.exitCode, 0);
    QCOMPARE(int(stats.out.count('\n')), statsLines);
    QVERIFY(stats.out.endsWith("\tA100000\t1.00\n"));
    const ToolRun list = RunTool({"list", "--db", path, "--account", "100000"});
    QCOMPARE(list.exitCode, 0);
    const QList<QByteArray> cells = list.out.split('\t');
    // One row has six tabs and so splits into 7 cells; a second row would make it 13.
    QCOMPARE(cells.size(), 7);
    // Each backslash of the path is escaped.
    QCOMPARE(int(cells[3].size()), pathLength);
}

void TestCliFiles::lockedFileIsWaitedForFiveSeconds()
{
    const QString path = make("current");
    CppSQLite3DB other;
    other.open(path);
    // An exclusive transaction keeps readers out as well, which a plain write transaction would
    // not do at this point.
    other.execDML(QStringLiteral("BEGIN EXCLUSIVE"));
    QElapsedTimer waited;
    waited.start();
    const ToolRun result = RunTool({"list", "--db", path});
    // Read before the ROLLBACK, so that only the tool's run is measured.
    const qint64 ms = waited.elapsed();
    other.execDML(QStringLiteral("ROLLBACK"));
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    // The lower limit proves that the tool waited its full 5 seconds; the upper one leaves room
    // for a slow start of the process.
    QVERIFY2(ms >= 5000 && ms < 15000, QByteArray::number(ms).constData());
    const QList<QByteArray> lines = result.err.split('\n');
    // Two lines, the notice and then the error, plus the empty piece after the last line end.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QByteArray("ledgora-cli: the data file is locked by another program; "
                                  "waiting up to 5 s"));
    QVERIFY2(lines[1].contains("SQLITE_BUSY[5]: database is locked"), lines[1].constData());
}

// The name's bytes go to the file system as they are; they need not be UTF-8.
void TestCliFiles::nameThatIsNotUtf8()
{
    make("current");
    // printf turns \351 into the single byte E9, which is not valid UTF-8 before a dot. The exit
    // code is saved before `rm`, because the script would otherwise end with the code of `rm`.
    const ToolRun result = RunToolInShell(
        // The file goes again in the shell: Qt cannot name it to remove it.
        QStringLiteral("name=$(printf 'caf\\351.db'); cp data.db \"$name\" && "
                       "\"$0\" list --db \"$name\"; code=$?; rm \"$name\"; exit $code"),
        m_dir->path());
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, kCurrentList);
}

void TestCliFiles::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("redirection");
    // `check` gets the file with broken links because a file without findings prints nothing, and
    // then there would be no write to fail.
    const QStringList commands{"--help", "list --db data.db", "stats --db data.db",
                               "check --db links.db"};
    for (const QString &command : commands) {
        // On Linux each write to /dev/full fails as if the disk were full, while ">&-" starts the
        // tool with no standard output at all.
        QTest::addRow("%s to a full device", qPrintable(command)) << command << ">/dev/full";
        QTest::addRow("%s to a closed stdout", qPrintable(command)) << command << ">&-";
    }
}

void TestCliFiles::outputThatCannotBeWritten()
{
    QFETCH(QString, arguments);
    QFETCH(QString, redirection);
    make("current");
    make("broken links", QStringLiteral("links.db"));
    // `exec` puts the tool in the shell's place, so the exit code is the tool's own. %1 is not
    // quoted, so that the shell splits it into separate arguments. Both texts go in with one arg()
    // call, which does not search inserted text for markers again.
    const ToolRun result = RunToolInShell(
        QStringLiteral("exec \"$0\" %1 %2").arg(arguments, redirection), m_dir->path());
    // The failed write outranks the findings: `check` on links.db would otherwise end with 1.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith("ledgora-cli: cannot write the report"), result.err.constData());
}

QTEST_GUILESS_MAIN(TestCliFiles)
#include "test_clifiles.moc"
