/*
 * Tests the automatic backups of the data file and the command that restores one, using a real
 * frame, a temporary data file and a fixed clock. init() opens household.db with one note,
 * "first", and clears old backups and settings, so each test knows the whole list of backups it
 * will find. Backups arise from AutoBackup::daily(), from leaving a file through SwitchDataFile(),
 * from beforeLeaving() or from a restore. The tests compare backup names, which carry the time
 * they were made, and the notes in the open file.
 */
#include <memory>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "app/autobackup.h"
#include "app/datafile.h"
#include "app/datafilecommands.h"
#include "app/frmrestorebackup.h"
#include "app/screentable.h"
#include "data/appvalues.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/workspace.h"
#include "exchange/backups.h"
#include "messageboxanswers.h"
#include "screentest.h"
#include "shell/mainframe.h"

namespace {

constexpr int kOpenFile = 3001;
constexpr int kRestoreBackup = 3010;
const QDateTime kFirstDay(QDate(2024, 5, 1), QTime(8, 0));

// Rows come back as one text joined by semicolons. Skipping empty parts makes an empty table an
// empty list and not a list with one empty name.
QStringList notes()
{
    return storedRows("SELECT NAME FROM NOTES ORDER BY ID").split(u';', Qt::SkipEmptyParts);
}

void addNote(const QString &name)
{
    // The identifier is a number made by the program and goes into the text of the statement; the
    // name is bound, so quotes in it need no escaping.
    CppSQLite3Statement insert = SharedDb().compileStatement(
        QStringLiteral("INSERT INTO NOTES (ID, NAME) VALUES (%1, ?)").arg(NextTableId("NOTES")));
    insert.bind(1, name);
    insert.execDML();
}

} // namespace

// The automatic backups of the data file in use and "Restore backup...", driven as a person
// would, with the clock fixed.
class TestRestoreBackup : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void firstStartOfEachDay();
    void leavingTheFileBacksItUpUnlessSwitchedOff();
    void newestTenAreKept();
    void restoreAndUndo();
    void oldestCopyCanBeRestoredWhenTheListIsFull();
    void noBackupYet();
    void failedBackupIsSaidOncePerDayAndStopsNothing();

  private:
    QStringList backups() const;
    // Runs "Restore backup..." and picks the row `row` of the list (none: "&Cancel").
    QStringList restoreRow(int row);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CMainFrame> m_frame;
    QString m_file;
};

void TestRestoreBackup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    App() = AppValues();
    App().executableFolder = m_dir->filePath(QStringLiteral("bin/"));
    // Some tests set BackupCount to 0 or 2, and the warning is remembered by day. Left in place,
    // either would change what the next test sees.
    Workspace::remove(QStringLiteral("BackupCount"));
    Workspace::remove(QStringLiteral("BackupWarningDay"));
    Clock::setFixedNow(kFirstDay);
    m_file = m_dir->filePath(QStringLiteral("household.db"));
    // Every test starts without backups, of any file.
    QDir(QFileInfo(AutoBackup::folderFor(m_file)).absolutePath()).removeRecursively();
    // Without a writer, the switch creates the missing file with its tables, so the note can be
    // added right after it.
    QCOMPARE(SwitchDataFile(m_file).status, SwitchOutcome::Opened);
    addNote(QStringLiteral("first"));
    m_frame = std::make_unique<CMainFrame>(CreateScreen);
    ConnectDataFileCommands(*m_frame);
}

void TestRestoreBackup::cleanup()
{
    m_frame.reset();
    CloseDataFile();
    // An invalid QDateTime releases the fixed time, which would otherwise stay in force for the
    // process.
    Clock::setFixedNow(QDateTime());
    m_dir.reset();
}

// Gives the file names without extension, in the order ListBackups() returns them, newest first,
// so the tests can check order and times together.
QStringList TestRestoreBackup::backups() const
{
    QStringList names;
    for (const BackupFile &backup : ListBackups(AutoBackup::folderFor(m_file)))
        names << QFileInfo(backup.path).completeBaseName();
    return names;
}

QStringList TestRestoreBackup::restoreRow(int row)
{
    QStringList shown;
    // Has to be set up before the command: the dialog is worked from this handler while
    // runCommand() waits for it. `shown` is held by reference and is filled by the time the
    // command returns.
    whenDialogOpens<CFrmRestoreBackup>([&shown, row](CFrmRestoreBackup &dialog) {
        QTreeWidget *list = dialog.list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            shown << QStringList{item->text(0), item->text(2)}.join(u'|');
        }
        if (row < 0) {
            clickButton(dialog, "cancel");
            return;
        }
        list->setCurrentItem(list->topLevelItem(row));
        clickButton(dialog, "restore");
    });
    m_frame->runCommand(kRestoreBackup);
    return shown;
}

void TestRestoreBackup::firstStartOfEachDay()
{
    AutoBackup::daily();
    QCOMPARE(backups(), QStringList{"2024-05-01 08-00-00"});
    addNote(QStringLiteral("later that day"));
    // One hour later on the same day. The data has changed, yet no second backup is made: daily()
    // goes by the date first.
    Clock::setFixedNow(kFirstDay.addSecs(3600));
    AutoBackup::daily();
    QCOMPARE(backups().size(), 1);

    Clock::setFixedNow(kFirstDay.addDays(1));
    AutoBackup::daily();
    QCOMPARE(backups(), (QStringList{"2024-05-02 08-00-00", "2024-05-01 08-00-00"}));
    // Nothing changed since: the newest backup holds this state already.
    Clock::setFixedNow(kFirstDay.addDays(2));
    AutoBackup::daily();
    QCOMPARE(backups().size(), 2);
}

void TestRestoreBackup::leavingTheFileBacksItUpUnlessSwitchedOff()
{
    const QString other = m_dir->filePath(QStringLiteral("other.db"));
    // Leaving household.db is what makes the backup here; daily() is not called in this test.
    QCOMPARE(SwitchDataFile(other).status, SwitchOutcome::Opened);
    QCOMPARE(backups(), QStringList{"2024-05-01 08-00-00"});
    CppSQLite3DB copy;
    copy.open(ListBackups(AutoBackup::folderFor(m_file)).front().path);
    QCOMPARE(copy.execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES")), 1);

    // 0 switches the backups off, so leaving other.db for household.db must not create one. Each
    // data file has its own backup folder, which is why other.db is checked separately.
    Workspace::setValue(QStringLiteral("BackupCount"), 0);
    QCOMPARE(SwitchDataFile(m_file).status, SwitchOutcome::Opened);
    QVERIFY(ListBackups(AutoBackup::folderFor(other)).empty());
}

void TestRestoreBackup::newestTenAreKept()
{
    // Days 0 to 11 are 1 to 12 May. The new note gives every backup a different content; of the
    // twelve, those of 1 and 2 May are dropped and 3 to 12 May remain.
    for (int day = 0; day < 12; ++day) {
        Clock::setFixedNow(kFirstDay.addDays(day));
        addNote(QStringLiteral("day %1").arg(day));
        AutoBackup::beforeLeaving();
    }
    const QStringList kept = backups();
    QCOMPARE(kept.size(), 10);
    QCOMPARE(kept.first(), QStringLiteral("2024-05-12 08-00-00"));
    QCOMPARE(kept.last(), QStringLiteral("2024-05-03 08-00-00"));
}

void TestRestoreBackup::restoreAndUndo()
{
    AutoBackup::daily(); // holds "first"
    addNote(QStringLiteral("second"));
    // Ten minutes later, so that the backup made by the restore gets its own time, 08-10-00, and
    // stands first in the list.
    Clock::setFixedNow(kFirstDay.addSecs(600));
    MessageBoxAnswers answers;

    const QStringList listed = restoreRow(0);

    QCOMPARE(listed, QStringList{"2024-05-01 08:00:00|0"});
    QVERIFY(answers.asked().isEmpty());
    QCOMPARE(notes(), QStringList{"first"});
    QCOMPARE(App().currentDataFile, m_file);
    // The state before the restore was kept first; bringing it back undoes the restore.
    QCOMPARE(backups(), (QStringList{"2024-05-01 08-10-00", "2024-05-01 08-00-00"}));
    restoreRow(0);
    QCOMPARE(notes(), (QStringList{"first", "second"}));
    // The clock has not moved since the first restore, so this backup falls on the same second as
    // the one before it. It must be added beside that one and not replace it.
    QCOMPARE(backups().size(), 3);
    // No working file with this ending may remain beside the data file after a restore.
    QVERIFY(!QFileInfo::exists(m_file + QStringLiteral(".restore")));
    QCOMPARE(m_frame->findChild<QLabel *>(QStringLiteral("dataFilePane"))->text(), m_file);

    // "&Cancel" changes nothing.
    restoreRow(-1);
    QCOMPARE(notes(), (QStringList{"first", "second"}));
    QCOMPARE(backups().size(), 3);
}

void TestRestoreBackup::oldestCopyCanBeRestoredWhenTheListIsFull()
{
    Workspace::setValue(QStringLiteral("BackupCount"), 2);
    AutoBackup::daily(); // "first"
    addNote(QStringLiteral("second"));
    Clock::setFixedNow(kFirstDay.addDays(1));
    AutoBackup::daily(); // "first", "second"
    addNote(QStringLiteral("third"));
    Clock::setFixedNow(kFirstDay.addDays(2));

    restoreRow(1); // the oldest, which the backup of "third" pushes out of the list

    // With room for two, the backup made on 3 May pushes out the one of 1 May, which is the one
    // being restored. Its content must be secured before the list is trimmed, or "first" could not
    // come back.
    QCOMPARE(notes(), QStringList{"first"});
    QCOMPARE(backups(), (QStringList{"2024-05-03 08-00-00", "2024-05-02 08-00-00"}));
}

void TestRestoreBackup::noBackupYet()
{
    MessageBoxAnswers answers;
    // No dialog handler is set up, because with an empty list the command answers with a message
    // and opens no dialog.
    m_frame->runCommand(kRestoreBackup);
    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.lastMessage(),
             QStringLiteral("There is no backup of \"%1\" yet. Backups are made at the first "
                            "start of each day and before another data file is opened.")
                 .arg(m_file));
    QCOMPARE(notes(), QStringList{"first"});
}

void TestRestoreBackup::failedBackupIsSaidOncePerDayAndStopsNothing()
{
    // A file where the folder of the backups should be.
    const QString folder = AutoBackup::folderFor(m_file);
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // A plain file under the folder's name makes creating the folder fail for every user, whatever
    // the permissions.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MessageBoxAnswers answers;

    AutoBackup::daily();
    QCOMPARE(answers.asked().size(), 1);
    QVERIFY(answers.lastMessage().startsWith(
        QStringLiteral("No backup of \"%1\" could be made today; Ledgora goes on and tries again "
                       "next time.\n\nThe folder \"%2\" cannot be made.")
            .arg(m_file, folder)));
    addNote(QStringLiteral("still works"));
    // Leaving the file attempts a backup again and fails again, but the user has been told today,
    // so the switch succeeds and the number of boxes stays at 1.
    QCOMPARE(SwitchDataFile(m_dir->filePath(QStringLiteral("other.db"))).status,
             SwitchOutcome::Opened);
    QCOMPARE(answers.asked().size(), 1);

    QCOMPARE(SwitchDataFile(m_file).status, SwitchOutcome::Opened);
    // A new day allows the warning once more, which brings the count to 2; the notes show that the
    // failures did not harm the data.
    Clock::setFixedNow(kFirstDay.addDays(1));
    AutoBackup::daily();
    QCOMPARE(answers.asked().size(), 2);
    QCOMPARE(notes(), (QStringList{"first", "still works"}));
}

QTEST_MAIN(TestRestoreBackup)
#include "test_restorebackup.moc"
