/*
 * Checks the recent files list as a plain value: RecentFilesAfterUse takes a list and returns the
 * new one, and each test feeds that result into the next call. The text form goes out through
 * RecentFilesToText and back through RecentFilesFromText. All dates derive from kMonday, so no
 * result depends on the clock.
 */
#include <QTest>

#include "data/recentfiles.h"

// The list of recent data files: its order, its length and its stored form.
class TestRecentFiles : public QObject
{
    Q_OBJECT

  private slots:
    void aFileUsedComesFirstOnce();
    void theListKeepsTheNewestEight();
    void storedFormReadsBack();
};

namespace {

QStringList pathsOf(const QList<RecentFile> &files)
{
    QStringList paths;
    for (const RecentFile &file : files)
        paths << file.path;
    return paths;
}

const QDateTime kMonday(QDate(2024, 5, 6), QTime(9, 30));

} // namespace

void TestRecentFiles::aFileUsedComesFirstOnce()
{
    QList<RecentFile> files = RecentFilesAfterUse({}, "/data/a.db", kMonday);
    files = RecentFilesAfterUse(files, "/data/b.db", kMonday.addDays(1));
    // The same file, spelt another way, moves up with the new date.
    files = RecentFilesAfterUse(files, "/data/x/../a.db", kMonday.addDays(2));
    QCOMPARE(pathsOf(files), QStringList({"/data/a.db", "/data/b.db"}));
    QCOMPARE(files.first().lastUsed, kMonday.addDays(2));
    QCOMPARE(files.last().lastUsed, kMonday.addDays(1));
}

void TestRecentFiles::theListKeepsTheNewestEight()
{
    QList<RecentFile> files;
    // All ten uses carry one date, so the order comes from the order of use. Files 1 and 2 drop
    // out, leaving 10 down to 3.
    for (int i = 1; i <= 10; ++i)
        files = RecentFilesAfterUse(files, QStringLiteral("/data/%1.db").arg(i), kMonday);
    QCOMPARE(files.size(), kMostRecentFiles);
    QCOMPARE(files.first().path, QStringLiteral("/data/10.db"));
    QCOMPARE(files.last().path, QStringLiteral("/data/3.db"));
}

void TestRecentFiles::storedFormReadsBack()
{
    const QList<RecentFile> files{{"/data/tab\tin name.db", kMonday},
                                  {"/media/usb/budget.db", kMonday.addSecs(-60)}};
    const QStringList stored = RecentFilesToText(files);
    // 09:30:00 less 60 seconds gives 09:29:00.
    QCOMPARE(stored.last(), QStringLiteral("2024-05-06T09:29:00\t/media/usb/budget.db"));
    // The first path holds a tab itself, so the date ends at the first tab only. The two added
    // lines, one without a tab and one with an unreadable date, are dropped.
    const QList<RecentFile> read =
        RecentFilesFromText(stored + QStringList{"no tab", "bad\t/x.db"});
    QCOMPARE(pathsOf(read), pathsOf(files));
    QCOMPARE(read.first().lastUsed, kMonday);
}

QTEST_MAIN(TestRecentFiles)
#include "test_recentfiles.moc"
