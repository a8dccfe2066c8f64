// Times the automatic backup of a generated data file: SQLite's online backup of the open file
// into a new copy, as the program makes it at the first start of a day and before a data-file
// command leaves the file, the check whether the file changed since its newest backup, and one
// row of the restore list.
// Each figure is the median of several runs.
//
//   bench_backup [OPERATIONS] [FILE]   (default 1000000 operations in
//                                       /tmp/ledgora-bench-<OPERATIONS>.db, made when missing)

#include <clocale>
#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include "benchdatafile.h"
#include "data/database.h"
#include "exchange/backups.h"
#include "mediantime.h"

namespace {

constexpr int kRuns = 7;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int operations = app.arguments().value(1, QStringLiteral("1000000")).toInt();
    const QString path =
        app.arguments().value(2, QStringLiteral("/tmp/ledgora-bench-%1.db").arg(operations));
    if (!QFileInfo::exists(path))
        GenerateBenchDataFile(path, operations);
    SharedDb().open(path);
    // Beside the data file, on the same disk, as the per-user data folder usually is.
    QTemporaryDir backups(QFileInfo(path).absolutePath() +
                          QStringLiteral("/ledgora-backups-XXXXXX"));
    const QString folder = BackupFolder(backups.path(), path);

    QDateTime at(QDate(2024, 1, 1), QTime(0, 0));
    QString made;
    const double backupMs = MedianMs(kRuns, [&] {
        at = at.addSecs(1);
        const BackupOutcome outcome = MakeBackup(SharedDb(), path, folder, at, 3);
        if (!outcome.failure.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(outcome.failure));
        made = outcome.path;
    });
    std::printf("%-52s %9.1f ms   (%.1f MB, %d operations)\n",
                "online backup of the open file, kept 3", backupMs,
                double(QFileInfo(made).size()) / (1024.0 * 1024.0), operations);
    QString listed;
    const double describeMs =
        MedianMs(kRuns, [&] { listed = DescribeBackup(ListBackups(folder).front()).operations; });
    std::printf("%-52s %9.1f ms   (%s operations)\n",
                "one row of the restore list (its operations counted)", describeMs,
                qPrintable(listed));
    bool changed = true;
    const double checkMs =
        MedianMs(kRuns, [&] { changed = ChangedSinceNewestBackup(path, folder); });
    std::printf("%-52s %9.3f ms   (changed: %s)\n", "changed since the newest backup?", checkMs,
                changed ? "yes" : "no");
    return 0;
}
