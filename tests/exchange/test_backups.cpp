/*
 * Checks the backups of a data file: making them with MakeBackup, listing them newest first,
 * rotating them, describing them and telling whether the file has changed since the newest. init()
 * gives each test a new data file and a new backup root, and m_folder is derived from both. Copies
 * are made through backUp(), which passes the moment in, so names and order are fixed by the test
 * and not by the clock.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "data/appvalues.h"
#include "data/database.h"
#include "exchange/backups.h"
#include "testdatafile.h"

namespace {

const QDateTime kMorning(QDate(2024, 5, 1), QTime(9, 30, 5));

QStringList namesOf(const std::vector<BackupFile> &backups)
{
    QStringList names;
    for (const BackupFile &backup : backups)
        names << QFileInfo(backup.path).fileName();
    return names;
}

void addNote(int id)
{
    SharedDb().execDML(QStringLiteral("INSERT INTO NOTES (ID, NAME) VALUES (%1, 'n')").arg(id));
}

} // namespace

// The copies of a data file: made while it is open, named by their moment, the newest kept.
class TestBackups : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // The data file has to exist before the folder is worked out, since the folder takes its
        // name from the file's path.
        m_file = std::make_unique<TestDataFile>();
        m_backups = std::make_unique<QTemporaryDir>();
        m_folder = BackupFolder(m_backups->path(), m_file->path());
        // The separator is shared program state, set here so that the count in describedForTheList
        // reads "1,500" under any settings.
        App().thousandsSeparator = u',';
    }
    void cleanup()
    {
        m_file.reset();
        m_backups.reset();
    }

    void folderIsNamedAfterTheFile();
    void copyHoldsTheFileAsItIsWhileItStaysOpen();
    void namesOrderAndRotation();
    void changesSinceTheNewestBackup();
    void describedForTheList();
    void failureIsAMessage();

  private:
    BackupOutcome backUp(const QDateTime &at, int keep = 10)
    {
        return MakeBackup(SharedDb(), m_file->path(), m_folder, at, keep);
    }

    std::unique_ptr<TestDataFile> m_file;
    std::unique_ptr<QTemporaryDir> m_backups;
    QString m_folder;
};

void TestBackups::folderIsNamedAfterTheFile()
{
    QCOMPARE(BackupFolder(QStringLiteral("/b"), QStringLiteral("/home/u/budget.db")),
             QStringLiteral("/b/budget"));
    QCOMPARE(BackupFolder(QStringLiteral("/b"), QStringLiteral("/home/u/my.house.db")),
             QStringLiteral("/b/my.house"));
}

void TestBackups::copyHoldsTheFileAsItIsWhileItStaysOpen()
{
    addNote(1);
    addNote(2);
    const BackupOutcome made = backUp(kMorning);
    QVERIFY2(made.failure.isEmpty(), qPrintable(made.failure));
    QCOMPARE(made.path, QDir(m_folder).filePath(QStringLiteral("2024-05-01 09-30-05.db")));
    addNote(3); // the file in use goes on; the copy stays as it was
    CppSQLite3DB copy;
    copy.open(made.path);
    QCOMPARE(copy.execScalar(QStringLiteral("SELECT COUNT(*) FROM NOTES")), 2);
    QVERIFY(copy.tableExists(QStringLiteral("ACCOUNTS")));
    // A copy carries the ending .part while it is unfinished, so none may be left after a success.
    QCOMPARE(QDir(m_folder).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
}

void TestBackups::namesOrderAndRotation()
{
    QVERIFY(backUp(kMorning).failure.isEmpty());
    // A second copy in the same second gets " (2)" in its name instead of replacing the first, and
    // counts as the newer of the two.
    QVERIFY(backUp(kMorning).failure.isEmpty()); // the same second
    QVERIFY(backUp(kMorning.addDays(-1)).failure.isEmpty());
    QFile::copy(m_file->path(), QDir(m_folder).filePath(QStringLiteral("mine.db")));
    QFile part(QDir(m_folder).filePath(QStringLiteral("2024-05-02 10-00-00.db.part")));
    QVERIFY(part.open(QIODevice::WriteOnly));
    part.close();
    // Neither mine.db nor the .part file is listed, as their names are not those of a finished
    // backup.
    QCOMPARE(namesOf(ListBackups(m_folder)),
             (QStringList{"2024-05-01 09-30-05 (2).db", "2024-05-01 09-30-05.db",
                          "2024-04-30 09-30-05.db"}));

    // With this one there are four backups and two may stay, so the plain 09-30-05 and the one of
    // 30 April go.
    QVERIFY(backUp(kMorning.addSecs(60), 2).failure.isEmpty());
    QCOMPARE(namesOf(ListBackups(m_folder)),
             (QStringList{"2024-05-01 09-31-05.db", "2024-05-01 09-30-05 (2).db"}));
    // Only backups go: the user's own file stays; a copy cut short goes too.
    QVERIFY(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("mine.db"))));
    QVERIFY(!part.exists());

    // A limit of 0 means no limit: the two kept before and this one make three.
    QVERIFY(backUp(kMorning.addSecs(120), 0).failure.isEmpty());
    QCOMPARE(ListBackups(m_folder).size(), size_t(3));
}

void TestBackups::changesSinceTheNewestBackup()
{
    // With no backup at all the file counts as changed.
    QVERIFY(ChangedSinceNewestBackup(m_file->path(), m_folder));
    QVERIFY(backUp(kMorning).failure.isEmpty());
    QVERIFY(!ChangedSinceNewestBackup(m_file->path(), m_folder));
    // The time of the file may be the same as before the insert, so a comparison of modification
    // times alone would miss this change.
    addNote(1); // at once: within the same tick of the file clock
    QVERIFY(ChangedSinceNewestBackup(m_file->path(), m_folder));
    QVERIFY(backUp(kMorning.addSecs(1)).failure.isEmpty());
    QVERIFY(!ChangedSinceNewestBackup(m_file->path(), m_folder));
    // The newest backup was removed by hand: the state it held is in none.
    QFile::remove(ListBackups(m_folder).front().path);
    QVERIFY(ChangedSinceNewestBackup(m_file->path(), m_folder));
}

void TestBackups::describedForTheList()
{
    QStringList operations;
    for (int id = 1; id <= 1500; ++id)
        operations << QStringLiteral("INSERT INTO DAILYINPUT (ID) VALUES (%1)").arg(id);
    m_file->exec(operations);
    const QString path = backUp(kMorning).path;
    const BackupRow row = DescribeBackup(ListBackups(m_folder).front());
    QCOMPARE(row.made, QStringLiteral("2024-05-01 09:30:05"));
    // Sizes round up to whole KB: 1024 bytes give 1 and 1025 give 2.
    QCOMPARE(row.size, QStringLiteral("%1 KB").arg((QFileInfo(path).size() + 1023) / 1024));
    QCOMPARE(row.operations, QStringLiteral("1,500"));
    QVERIFY(row.readable);

    // Dated a day after the real backup, so the damaged file comes first in the list. It has to be
    // described as damaged instead of failing the whole list.
    QFile damaged(QDir(m_folder).filePath(QStringLiteral("2024-05-02 09-00-00.db")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("not a database\n").repeated(100));
    damaged.close();
    const BackupRow broken = DescribeBackup(ListBackups(m_folder).front());
    QCOMPARE(broken.operations, QStringLiteral("damaged"));
    QVERIFY(!broken.readable);
}

void TestBackups::failureIsAMessage()
{
    // A plain file stands where a folder is needed, so making the path below it fails whatever
    // rights the user has.
    QFile blocker(m_backups->filePath(QStringLiteral("in-the-way")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = m_backups->filePath(QStringLiteral("in-the-way/test"));
    const BackupOutcome made = MakeBackup(SharedDb(), m_file->path(), folder, kMorning, 10);
    QCOMPARE(made.path, QString());
    QCOMPARE(made.failure, QStringLiteral("The folder \"%1\" cannot be made.").arg(folder));
}

QTEST_GUILESS_MAIN(TestBackups)
#include "test_backups.moc"
