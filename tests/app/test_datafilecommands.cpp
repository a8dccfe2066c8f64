/*
 * Drives the new, open and save-as commands of the main frame against real SQLite files in a
 * temporary folder, with the file dialogs and message boxes answered by code. A test usually sets
 * the scene, calls run() with a command number and the path to choose, then checks the same
 * outcome from several sides: App().currentDataFile, the stored setting NombreBase, the pane of
 * the frame, the rows behind SharedDb() and the files on disk. A few tests call CompleteDbFileName
 * or SwitchDataFile directly. The open database, the settings and the file chooser are shared by
 * the whole process, so init() and cleanup() must run in step with every test.
 */
#include <memory>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "app/datafile.h"
#include "app/datafilecommands.h"
#include "app/datafilelock.h"
#include "app/recentdatafiles.h"
#include "app/screentable.h"
#include "app/startup.h"
#include "data/appvalues.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/workspace.h"
#include "finance/accountstatements.h"
#include "messageboxanswers.h"
#include "readonlyfile.h"
#include "shell/applicationmenu.h"
#include "shell/filechooser.h"
#include "shell/leftview.h"
#include "shell/mainframe.h"

namespace {

// The first three are the numbers passed to runCommand(); kAccountsEntry is an entry of the
// navigation tree, selected where a test needs a screen open while the file changes.
constexpr int kNewFile = 3000;
constexpr int kOpenFile = 3001;
constexpr int kSaveAs = 3002;
constexpr int kAccountsEntry = 11;

const QString kExists = QStringLiteral("El archivo ya existe");

// Answers every file dialog with `answer` while it lives, and keeps what was asked.
class ChooserAnswer
{
  public:
    explicit ChooserAnswer(const QString &answer)
    {
        // The chooser is one hook for the whole process, and this lambda holds `this`. The object
        // must therefore stay where it is, and alive, for as long as a command may open a dialog.
        SetFileChooser([this, answer](const FileDialogRequest &request) {
            asked << request;
            return answer;
        });
    }
    // Takes the hook out again before `asked` is destroyed; a dialog opened later would otherwise
    // append to a list that no longer exists.
    ~ChooserAnswer() { SetFileChooser({}); }

    QList<FileDialogRequest> asked;
};

// QVERIFY leaves just the function it stands in. If the file cannot be opened, the failure is
// recorded but the calling test still runs on to its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be opened gives an empty array, the same as an empty file, so
// tests that care about existence check that separately.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tells which file is open: init() puts one row into start.db, so 1 means start.db or a copy of
// it, and 0 means a file whose tables were newly made.
int noteCount()
{
    return SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES"));
}

} // namespace

// The three file buttons of the ribbon, answered as a person would answer their dialogs.
class TestDataFileCommands : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls init() and cleanup() around each row of a data-driven test, not once per
    // function, so a row never inherits the files or the open database of the row before.
    void init();
    void cleanup();

    void completeDbFileName_data();
    void completeDbFileName();
    void dialogsAskAsTheirCommandsNeed_data();
    void dialogsAskAsTheirCommandsNeed();
    void newFileIsCreatedAndOpensAtTheNextStart_data();
    void newFileIsCreatedAndOpensAtTheNextStart();
    void commandsThatStopChangeNothing_data();
    void commandsThatStopChangeNothing();
    void saveAsGoesOnInTheCopy();
    void failedCopyStaysOnTheFileInUse_data();
    void failedCopyStaysOnTheFileInUse();
    void openTakesAnExistingFile_data();
    void openTakesAnExistingFile();
    void openThatFailsKeepsTheFileInUse();
    void switchThatFailsRemovesTheFileItMade();
    void copyOfAFileGoneFromTheDiskMakesNoFile();
    void anotherProgramsFileIsUpgradedOnlyWhenAllowed_data();
    void anotherProgramsFileIsUpgradedOnlyWhenAllowed();
    void fileInUseElsewhereIsNotOpened();
    void readOnlyFileIsAnnounced();
    void recentFilesReopenFromTheApplicationMenu();

  private:
    QString pane() const;
    // Builds the name without touching the disk, so it serves equally for files that must not
    // exist yet.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Runs `command` with its dialog answered by `chosen`; returns what the dialog was asked.
    QList<FileDialogRequest> run(int command, const QString &chosen);

    // Members are destroyed in reverse order, so the frame would go before the folder even if
    // cleanup() had not released them already.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CMainFrame> m_frame;
    QString m_start;
};

void TestDataFileCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    App() = AppValues();
    App().executableFolder = path(QStringLiteral("bin/"));
    QDir().mkpath(App().executableFolder);
    // The settings outlive the temporary folder. A name left by the previous test would point into
    // a deleted folder and would also appear in the list of recent files.
    Workspace::remove(QStringLiteral("NombreBase"));
    Workspace::remove(QStringLiteral("RecentDataFiles"));
    m_start = path(QStringLiteral("start.db"));
    QVERIFY(OpenDataFile(m_start));
    // The mark that noteCount() looks for. It is written before the frame exists, so a screen
    // built later already reads the finished file.
    SharedDb().execDML(QStringLiteral("INSERT INTO NOTES (ID, NAME) VALUES (1, 'kept')"));
    m_frame = std::make_unique<CMainFrame>(CreateScreen);
    ConnectDataFileCommands(*m_frame);
}

void TestDataFileCommands::cleanup()
{
    // The order matters: the frame goes first, while the database its screens may read is still
    // open, then the file is closed, and last the folder is deleted. Some platforms refuse to
    // delete a file that is still open.
    m_frame.reset();
    CloseDataFile();
    m_dir.reset();
}

QString TestDataFileCommands::pane() const
{
    return m_frame->findChild<QLabel *>(QStringLiteral("dataFilePane"))->text();
}

QList<FileDialogRequest> TestDataFileCommands::run(int command, const QString &chosen)
{
    // The answer covers exactly one command. `asked` is copied into the return value before the
    // destructor runs, so the caller's list does not depend on the chooser.
    ChooserAnswer answer(chosen);
    m_frame->runCommand(command);
    return answer.asked;
}

// The test for the extension is case-sensitive and looks at the end of the name: "budget.DB" and
// "a.db.txt" both get ".db" appended, while "budget.db" stays as it is.
void TestDataFileCommands::completeDbFileName_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("completed");
    QTest::newRow("no extension") << "/d/budget"
                                  << "/d/budget.db";
    QTest::newRow("already .db") << "/d/budget.db"
                                 << "/d/budget.db";
    QTest::newRow("upper case counts") << "/d/budget.DB"
                                       << "/d/budget.DB.db";
    QTest::newRow("other extension") << "/d/budget.sqlite"
                                     << "/d/budget.sqlite.db";
    QTest::newRow(".db inside the name") << "/d/a.db.txt"
                                         << "/d/a.db.txt.db";
}

void TestDataFileCommands::completeDbFileName()
{
    QFETCH(QString, given);
    QFETCH(QString, completed);
    QCOMPARE(CompleteDbFileName(given), completed);
}

void TestDataFileCommands::dialogsAskAsTheirCommandsNeed_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filters");
    QTest::newRow("new") << kNewFile << int(FileDialogRequest::Save)
                         << "Select location for new information data"
                         << "Files db (*.db);;All files (*)";
    QTest::newRow("open") << kOpenFile << int(FileDialogRequest::Open)
                          << "Seleccione el archivo de horarios a abrir"
                          << "Archivos db (*.db);;All files (*)";
    QTest::newRow("save as") << kSaveAs << int(FileDialogRequest::Save)
                             << "Select location for saving information data"
                             << "Files db (*.db);;All files (*)";
}

void TestDataFileCommands::dialogsAskAsTheirCommandsNeed()
{
    QFETCH(int, command);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, filters);
    // An empty answer stands for a cancelled dialog, so the command stops after asking and the
    // request can be checked without a file being made or opened.
    const QList<FileDialogRequest> asked = run(command, QString());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(int(asked.first().kind), kind);
    QCOMPARE(asked.first().title, title);
    QCOMPARE(asked.first().filters, filters);
    // Compared as QDir and not as text, so that the trailing slash of "bin/" makes no difference.
    // The folder exists because init() created it.
    QCOMPARE(QDir(asked.first().folder), QDir(App().executableFolder));
}

void TestDataFileCommands::newFileIsCreatedAndOpensAtTheNextStart_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("created");
    QTest::newRow("no extension") << "budget"
                                  << "budget.db";
    QTest::newRow("upper-case extension") << "budget.DB"
                                          << "budget.DB.db";
}

void TestDataFileCommands::newFileIsCreatedAndOpensAtTheNextStart()
{
    QFETCH(QString, typed);
    QFETCH(QString, created);
    const QString expected = path(created);
    // With the accounts screen open, the switch has something to rebuild. The QPointer turns null
    // when that widget is deleted, which a plain pointer could not show.
    m_frame->navigationTree()->selectEntry(kAccountsEntry);
    QPointer<QWidget> before = m_frame->workView();
    MessageBoxAnswers answers;

    run(kNewFile, path(typed));

    QVERIFY(answers.asked().isEmpty());
    QCOMPARE(App().currentDataFile, expected);
    QCOMPARE(Workspace::value(QStringLiteral("NombreBase")).toString(), expected);
    QCOMPARE(pane(), expected);
    QVERIFY(before.isNull()); // the accounts screen was rebuilt on the new file
    QCOMPARE(m_frame->navigationTree()->selectedCode(), kAccountsEntry);
    // The seven tables show that the schema was created, and the zero notes that the file is new
    // and not a copy of start.db, which would give 1.
    QCOMPARE(SharedDb().execScalar(
                 QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")),
             7);
    QCOMPARE(noteCount(), 0);

    // The next start: the same settings, a new frame.
    m_frame.reset();
    CloseDataFile();
    // Just the folder is passed in, so the name of the file has to come from what the command
    // stored. The callback receives a string that this test does not need.
    QCOMPARE(Startup::OpenStartupDataFile(App().executableFolder, [](const QString &) {}).status,
             Startup::StartupFile::Opened);
    m_frame = std::make_unique<CMainFrame>(CreateScreen);
    QCOMPARE(App().currentDataFile, expected);
    QCOMPARE(pane(), expected);
}

// An empty `message` means that no box may appear at all; the test turns it into an expected count
// of 0, and any other text into 1.
void TestDataFileCommands::commandsThatStopChangeNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("chosen"); // a name in the test folder; empty: dialog cancelled
    QTest::addColumn<QString>("message");
    QTest::newRow("new onto an existing file") << kNewFile << "other.db" << kExists;
    // The check for an existing file has to use the completed name: "other" is free, but it
    // becomes "other.db", which is there. The row with "start" does the same for the file in use.
    QTest::newRow("new completed onto an existing file") << kNewFile << "other" << kExists;
    QTest::newRow("save as onto the file in use") << kSaveAs << "start.db" << kExists;
    QTest::newRow("save as completed onto the file in use") << kSaveAs << "start" << kExists;
    QTest::newRow("open of a missing file") << kOpenFile << "gone" << QString();
    QTest::newRow("new cancelled") << kNewFile << QString() << QString();
    QTest::newRow("open cancelled") << kOpenFile << QString() << QString();
    QTest::newRow("save as cancelled") << kSaveAs << QString() << QString();
}

void TestDataFileCommands::commandsThatStopChangeNothing()
{
    QFETCH(int, command);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    writeFile(path(QStringLiteral("other.db")), "someone else's file");
    // Taken after other.db is written and before the command runs, so a stray file such as
    // "gone.db" would show up as a difference in the second listing.
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);
    const QByteArray otherBefore = bytesOf(path(QStringLiteral("other.db")));
    MessageBoxAnswers answers;

    // path() of an empty name gives the folder itself, not an empty string, so a cancelled dialog
    // has to be passed on as an empty QString explicitly.
    run(command, chosen.isEmpty() ? QString() : path(chosen));

    QCOMPARE(answers.lastMessage(), message);
    QCOMPARE(answers.asked().size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(App().currentDataFile, m_start);
    QCOMPARE(Workspace::value(QStringLiteral("NombreBase")).toString(), m_start);
    QCOMPARE(noteCount(), 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
    QCOMPARE(bytesOf(path(QStringLiteral("other.db"))), otherBefore);
}

void TestDataFileCommands::saveAsGoesOnInTheCopy()
{
    const QString copy = path(QStringLiteral("copy.db"));
    // Read before the command, as the reference for two checks: the copy must equal it, and
    // start.db must still equal it after a row has been added to the copy.
    const QByteArray startBytes = bytesOf(m_start);
    MessageBoxAnswers answers;

    run(kSaveAs, path(QStringLiteral("copy")));

    QVERIFY(answers.asked().isEmpty());
    QCOMPARE(App().currentDataFile, copy);
    QCOMPARE(Workspace::value(QStringLiteral("NombreBase")).toString(), copy);
    QCOMPARE(pane(), copy);
    // This comparison has to come before the INSERT below, which changes the copy. After that the
    // copy has two notes while the bytes of start.db are unchanged, so writes no longer reach the
    // old file.
    QCOMPARE(bytesOf(copy), startBytes);
    SharedDb().execDML(QStringLiteral("INSERT INTO NOTES (ID, NAME) VALUES (2, 'added')"));
    QCOMPARE(noteCount(), 2);
    QCOMPARE(bytesOf(m_start), startBytes);
}

void TestDataFileCommands::failedCopyStaysOnTheFileInUse_data()
{
    QTest::addColumn<QString>("target"); // where the copy goes, in the test folder
    // Three different reasons for a write to fail: no permission, no such folder, and a path that
    // runs through an ordinary file. The outcome must be the same for each.
    QTest::newRow("read-only folder") << "locked/copy.db";
    QTest::newRow("missing folder") << "gone/copy.db";
    QTest::newRow("a file where the folder should be") << "plain/copy.db";
}

void TestDataFileCommands::failedCopyStaysOnTheFileInUse()
{
    QFETCH(QString, target);
    QDir().mkpath(path(QStringLiteral("locked")));
    // Without the write permission no file can be created in the folder, though it can still be
    // entered and listed, which the check for emptiness at the end relies on.
    QFile::setPermissions(path(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    writeFile(path(QStringLiteral("plain")), "a file");
    // Permissions do not stop root, so the copy would succeed there and the row would fail for no
    // good reason. The probe finds this out by trying; the other two rows do not depend on
    // permissions and run for every user.
    if (QTest::currentDataTag() == QLatin1String("read-only folder")) {
        QFile probe(path(QStringLiteral("locked/probe")));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("this user writes into read-only folders (root)");
    }
    m_frame->navigationTree()->selectEntry(kAccountsEntry);
    MessageBoxAnswers answers;

    run(kSaveAs, path(target));

    QCOMPARE(answers.asked().size(), 1);
    // Just the beginning is compared, because the reason after the colon differs between the three
    // rows. On failure the whole message is printed.
    QVERIFY2(answers.lastMessage().startsWith(
                 QStringLiteral("\"%1\" cannot be written: ").arg(path(target))),
             qPrintable(answers.lastMessage()));
    // Neither a partial copy nor a helper file may stay behind, so the folder is checked as well
    // as the target.
    QVERIFY(!QFileInfo::exists(path(target)));
    QVERIFY(QDir(path(QStringLiteral("locked"))).isEmpty());
    QCOMPARE(App().currentDataFile, m_start);
    QCOMPARE(Workspace::value(QStringLiteral("NombreBase")).toString(), m_start);
    QCOMPARE(pane(), m_start);
    QVERIFY(m_frame->workView());
    QCOMPARE(noteCount(), 1);
}

// Open completes names less strictly than new and save as: "old" leads to "old.db", but
// "old.sqlite" is opened under its own name, where the other two commands would make it
// "old.sqlite.db".
void TestDataFileCommands::openTakesAnExistingFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("opened");
    QTest::newRow("a .db file") << "old.db"
                                << "old.db";
    QTest::newRow("named without extension") << "old"
                                             << "old.db";
    QTest::newRow("any other name, as it is") << "old.sqlite"
                                              << "old.sqlite";
}

// A file of an earlier edition, whose accounts have no currency column, gains it.
void TestDataFileCommands::openTakesAnExistingFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, opened);
    {
        // The inner block closes this connection before the command opens the same file through
        // the shared one.
        CppSQLite3DB old;
        old.open(path(opened));
        old.execDML(QStringLiteral("CREATE TABLE ACCOUNTS(PARENT INTEGER, ID INTEGER PRIMARY KEY, "
                                   "ACCTYPE INTEGER, DESCRIPTION TEXT, SHORTCUT1 INTEGER, "
                                   "SHORTCUT2 INTEGER, OBSERVATIONS TEXT)"));
        old.execDML(QStringLiteral("INSERT INTO ACCOUNTS VALUES (0, 5, 1, 'Wallet', 0, 0, '')"));
    }
    MessageBoxAnswers answers;

    run(kOpenFile, path(chosen));

    QVERIFY(answers.asked().isEmpty());
    QCOMPARE(App().currentDataFile, path(opened));
    QCOMPARE(pane(), path(opened));
    CAccount wallet;
    wallet.ID = 5;
    // A value the file cannot supply: the 0 found afterwards must have been read from the added
    // column and is not just what the field held before.
    wallet.ID_CUR = -1;
    ReadAccount(wallet);
    QCOMPARE(wallet.DESCRIPTION, QStringLiteral("Wallet"));
    QCOMPARE(wallet.ID_CUR, 0);
    // The old file had one table, ACCOUNTS. Seven afterwards means that opening it also created
    // the ones it lacked, without asking, since no box appeared.
    QCOMPARE(SharedDb().execScalar(
                 QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")),
             7);
}

void TestDataFileCommands::openThatFailsKeepsTheFileInUse()
{
    const QString text = path(QStringLiteral("notes.txt"));
    // 15 bytes repeated 200 times make the 3000 bytes checked below, so a failed open that cut or
    // extended the file would be noticed.
    writeFile(text, QByteArray("not a database\n").repeated(200));
    MessageBoxAnswers answers;

    run(kOpenFile, text);

    QCOMPARE(answers.asked().size(), 1);
    QVERIFY(answers.lastMessage().contains(text));
    QVERIFY(answers.lastMessage().contains(QStringLiteral("file is not a database")));
    QCOMPARE(QFile(text).size(), qint64(3000));
    QCOMPARE(App().currentDataFile, m_start);
    QCOMPARE(Workspace::value(QStringLiteral("NombreBase")).toString(), m_start);
    QCOMPARE(pane(), m_start);
    QCOMPARE(noteCount(), 1);
}

// What a failed switch wrote is gone, whichever step failed.
void TestDataFileCommands::switchThatFailsRemovesTheFileItMade()
{
    const QString target = path(QStringLiteral("made.db"));
    // The writer gets the target path and returns an error text, empty for success. This one
    // claims success but leaves bytes that SQLite rejects, so the failure comes in the later step,
    // when the file is opened, and the file must be removed all the same.
    const SwitchOutcome writtenButNotData = SwitchDataFile(target, [](const QString &t) {
        writeFile(t, "half a copy");
        return QString();
    });
    QCOMPARE(writtenButNotData.status, SwitchOutcome::Failed);
    QVERIFY(writtenButNotData.message.contains(QStringLiteral("file is not a database")));
    QVERIFY(!QFileInfo::exists(target));

    // Here the writer itself fails. Its text is handed on unchanged as the message of the outcome,
    // and start.db is still the file in use.
    const SwitchOutcome writerFailed =
        SwitchDataFile(target, [](const QString &) { return QStringLiteral("disk full"); });
    QCOMPARE(writerFailed.message, QStringLiteral("disk full"));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(App().currentDataFile, m_start);
    QCOMPARE(noteCount(), 1);
}

void TestDataFileCommands::copyOfAFileGoneFromTheDiskMakesNoFile()
{
    const QString target = path(QStringLiteral("copy.db"));
    QFile::remove(m_start);
    // SQLite by default creates a missing file when it opens it. A copy that opened its source
    // that way would bring start.db back empty and report success, so the failure has to be found
    // before that.
    const QString failure = SwitchDataFile(target, [this](const QString &t) {
                                return CopyDataFile(m_start, t);
                            }).message;
    QVERIFY2(failure.startsWith(QStringLiteral("\"%1\" cannot be read: ").arg(m_start)),
             qPrintable(failure));
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(m_start)); // no empty file in its place
    QCOMPARE(App().currentDataFile, m_start);
}

void TestDataFileCommands::anotherProgramsFileIsUpgradedOnlyWhenAllowed_data()
{
    QTest::addColumn<int>("answer");
    // The number is the button with which the box is answered: 2 refuses the upgrade, 1 accepts
    // it.
    QTest::newRow("Cancelar") << 2;
    QTest::newRow("Aceptar") << 1;
}

void TestDataFileCommands::anotherProgramsFileIsUpgradedOnlyWhenAllowed()
{
    QFETCH(int, answer);
    const QString other = path(QStringLiteral("addresses.sqlite"));
    {
        CppSQLite3DB db;
        db.open(other);
        db.execDML(QStringLiteral("CREATE TABLE contacts(id INTEGER PRIMARY KEY, email TEXT)"));
        db.execDML(QStringLiteral("INSERT INTO contacts VALUES (1, 'ann@example.org')"));
    }
    // Read after the block above has closed the connection, so the bytes are the finished file and
    // can be compared with what is there after a refusal.
    const QByteArray before = bytesOf(other);
    MessageBoxAnswers answers({answer});

    run(kOpenFile, other);

    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.lastMessage(),
             QStringLiteral("\"%1\" does not look like a Ledgora data file. Add Ledgora's "
                            "tables to it?")
                 .arg(other));
    QCOMPARE(answers.asked().first().kind, 1);
    if (answer == 2) {
        // Equal bytes prove that the question is asked before anything is written to the file;
        // asking after the tables were added would be too late.
        QCOMPARE(bytesOf(other), before);
        QCOMPARE(App().currentDataFile, m_start);
        QCOMPARE(pane(), m_start);
        QCOMPARE(noteCount(), 1);
        return;
    }
    QCOMPARE(App().currentDataFile, other);
    // A count of 0 needs the NOTES table to exist, so the tables were added, and the row in
    // contacts shows that the file's own data was kept beside them.
    QCOMPARE(noteCount(), 0);
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM contacts")), 1);
}

void TestDataFileCommands::fileInUseElsewhereIsNotOpened()
{
    const QString other = path(QStringLiteral("other.db"));
    {
        CppSQLite3DB db;
        db.open(other);
    }
    // Another window's lock: this process holds it through another lock object.
    const DataFileLock elsewhere = LockDataFile(other);
    // `elsewhere` holds the lock until the end of the test. If it had not been obtained, the open
    // below would succeed and the test would say nothing about locks.
    QVERIFY(elsewhere.lock);
    m_frame->navigationTree()->selectEntry(kAccountsEntry);
    QPointer<QWidget> screen = m_frame->workView();
    MessageBoxAnswers answers;

    run(kOpenFile, other);

    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.lastMessage(),
             QStringLiteral("\"%1\" is open in another Ledgora window; a data file is used by "
                            "one window at a time. Go on in that window, or close it first.")
                 .arg(other));
    QCOMPARE(App().currentDataFile, m_start);
    QCOMPARE(pane(), m_start);
    QVERIFY(!screen.isNull()); // never left, so nothing reloaded
    QCOMPARE(noteCount(), 1);
}

void TestDataFileCommands::readOnlyFileIsAnnounced()
{
    const QString readOnlyPath = path(QStringLiteral("archive.db"));
    {
        CppSQLite3DB db;
        db.open(readOnlyPath);
        // With the tables in place, opening the file needs no upgrade and raises no question about
        // adding them, so the one box counted below is the read-only notice.
        EnsureSchema(db);
    }
    ReadOnlyFile readOnly(readOnlyPath);
    if (!readOnly.isReadOnly())
        QSKIP("no file can be made read-only for this user here");
    auto *readOnlyPane = m_frame->findChild<QLabel *>(QStringLiteral("readOnlyPane"));
    // isHidden() reads the label's own state. isVisible() would also depend on the frame being on
    // screen, and this test never shows it.
    QVERIFY(readOnlyPane->isHidden());
    MessageBoxAnswers answers;

    run(kOpenFile, readOnlyPath);

    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.lastMessage(),
             QStringLiteral("\"%1\" is read-only: you can look, but no change can be saved")
                 .arg(readOnlyPath));
    QCOMPARE(pane(), readOnlyPath);
    QVERIFY(!readOnlyPane->isHidden());
    QCOMPARE(readOnlyPane->text(), QStringLiteral("read-only"));

    // Moving on to a writable file must take the notice away again, so the pane follows the file
    // in use and not the last warning.
    run(kNewFile, path(QStringLiteral("fresh")));
    QVERIFY(readOnlyPane->isHidden());
}

// The application menu lists the files used, newest first; one chosen there opens as "Open
// existing data file" would open it, and one that has gone says so and stays listed.
void TestDataFileCommands::recentFilesReopenFromTheApplicationMenu()
{
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
    // The fixed time is shared by the process and cleanup() does not reset it. The guard does,
    // even when a failed check leaves the test early.
    const auto resetClock = qScopeGuard([] { Clock::setFixedNow(QDateTime()); });
    run(kNewFile, path(QStringLiteral("second")));
    QCOMPARE(App().currentDataFile, path(QStringLiteral("second.db")));
    auto *menu = m_frame->findChild<CApplicationMenu *>();
    QVERIFY(menu);
    // The menu is never popped up here; sending the signal by hand makes it take in the current
    // list, so this has to be repeated after the list or the disk changes.
    emit menu->aboutToShow();
    auto *first = menu->findChild<QAction *>(QStringLiteral("recentFile1"));
    auto *older = menu->findChild<QAction *>(QStringLiteral("recentFile2"));
    QVERIFY(first && older);
    QCOMPARE(first->text(), QStringLiteral("&1 %1\t2024-05-06 07:08").arg(path("second.db")));
    // Just the start is compared: start.db was opened in init(), before the clock was fixed, so
    // its time is not known to the test.
    QVERIFY(older->text().startsWith(QStringLiteral("&2 %1\t").arg(m_start)));

    MessageBoxAnswers answers;
    older->trigger();
    QVERIFY(answers.asked().isEmpty());
    QCOMPARE(App().currentDataFile, m_start);
    QCOMPARE(pane(), m_start);
    QCOMPARE(noteCount(), 1);

    QVERIFY(QFile::remove(path(QStringLiteral("second.db"))));
    emit menu->aboutToShow();
    // Reopening start.db moved it to the front, so second.db is now number 2. The action is looked
    // up again and the earlier pointer is not reused, since refilling the menu may replace its
    // actions.
    QAction *gone = menu->findChild<QAction *>(QStringLiteral("recentFile2"));
    QVERIFY(gone->property("missingFile").toBool());
    gone->trigger();
    QCOMPARE(answers.asked().size(), 1);
    QVERIFY(answers.lastMessage().contains(QStringLiteral("is not there")));
    QCOMPARE(App().currentDataFile, m_start);
    // Choosing the missing file neither drops it from the list nor adds a second entry for it.
    QCOMPARE(RecentDataFiles::list().size(), 2);

    // A start that finds the named file gone opens the default one, and the gone one stays
    // within reach.
    Workspace::setValue(QStringLiteral("NombreBase"), path(QStringLiteral("second.db")));
    CloseDataFile();
    const Startup::StartupFile started =
        Startup::OpenStartupDataFile(App().executableFolder, [](const QString &) {});
    QCOMPARE(started.status, Startup::StartupFile::Opened);
    // Names without folders are enough to check the order: the default file Ledgora.db, just
    // opened, comes first, then start.db, and second.db is last although it is gone.
    QStringList listed;
    for (const RecentFile &file : RecentDataFiles::list())
        listed << QFileInfo(file.path).fileName();
    QCOMPARE(listed, QStringList({"Ledgora.db", "start.db", "second.db"}));
}

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it
// has to be included below, after the class.
QTEST_MAIN(TestDataFileCommands)
#include "test_datafilecommands.moc"
