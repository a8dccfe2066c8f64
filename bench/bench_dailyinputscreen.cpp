// Times the "Daily input" screen on a generated data file, as a user meets it: opening the
// screen (records loaded, grid filled, first statistics, window painted), one filter change
// (grid pass, statistics, tree), the same on the Stats tab with its chart shown and hidden,
// "&OK" of the editor on a new record, opening the editor with 1,000 accounts in its pickers,
// sorting the grid by a column (a header click), the resident memory with the screen open, and
// the CSV export of every row; then the same
// file's ledgora-cli stats run for the ratio. Each time is the median of several runs.
//
//   bench_dailyinputscreen [OPERATIONS] [open]
//     OPERATIONS  default 1000000; the generated file is ledgora-bench-<OPERATIONS>.db in the
//                 temporary folder ($TMPDIR, else /tmp), made when missing; the benchmark works
//                 on a copy of it, so that runs side by side may each have a folder of their own
//     open        only opens the screen once on the generated file and ends: a whole process
//                 to time beside ledgora-cli stats, its peak memory that of the screen open

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "benchdatafile.h"
#include "benchhost.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "data/schema.h"
#include "exchange/csvfile.h"
#include "finance/dailyinputcells.h"
#include "finance/ui/frmcashmanager.h"
#include "finance/ui/frmcashmanagerdata.h"
#include "finance/ui/frmcashmangen.h"
#include "finance/ui/frmcashmantotals.h"
#include "mediantime.h"
#include "shell/amountfield.h"
#include "shell/columntree.h"
#include "shell/datefield.h"
#include "shell/gridcsv.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/treepicker.h"

namespace {

constexpr int kRuns = 5;

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double medianMs(const std::function<void()> &work)
{
    return MedianMs(kRuns, work);
}

void report(const char *what, double value, const char *unit, const char *bar)
{
    std::printf("%-58s %9.1f %s   %s\n", what, value, unit, bar);
}

long residentKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return 0;
}

std::unique_ptr<CFrmCashManGen> openScreen(FormHost &host)
{
    auto screen = std::make_unique<CFrmCashManGen>(host);
    screen->resize(1000, 700);
    screen->show();
    screen->startView(0);
    QApplication::processEvents();
    return screen;
}

// One filter change and back: the change is timed, the way back is not.
double filterChangeMs(const std::function<void()> &change, const std::function<void()> &back)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        change();
        QApplication::processEvents();
        times.push_back(msSince(start));
        back();
        QApplication::processEvents();
    }
    return median(times);
}

// "&Add", a transfer filled in, then "&OK" timed until the list and the statistics are done.
double okOfNewRecordMs(CFrmCashManGen &screen)
{
    CFrmCashManager *view = screen.dataView();
    auto *add = view->findChild<QPushButton *>(QStringLiteral("add"));
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        std::chrono::steady_clock::time_point start;
        QTimer::singleShot(0, [&start] {
            auto *editor = qobject_cast<CFrmCashManagerData *>(QApplication::activeModalWidget());
            editor->findChild<CTreePicker *>(QStringLiteral("from"))->selectItemById(6);
            editor->findChild<CTreePicker *>(QStringLiteral("to"))->selectItemById(29);
            editor->findChild<CAmountField *>(QStringLiteral("value"))->setValue(12.5);
            start = std::chrono::steady_clock::now();
            editor->okButton()->click();
        });
        add->click();
        QApplication::processEvents();
        times.push_back(msSince(start));
    }
    return median(times);
}

// A chart of 1,000 accounts: ten groups of 99 accounts below a top account each.
void writeThousandAccounts(const QString &path)
{
    QFile::remove(path);
    CppSQLite3DB db;
    db.open(path);
    EnsureSchema(db);
    db.execDML(QStringLiteral("BEGIN"));
    db.execDML(
        QStringLiteral("INSERT INTO CURRENCIES (ID, PREFIX, DESCRIPTION, REFERENCE, VALUE) VALUES "
                       "(1, 'EUR', 'Euro', 0, 1), (2, 'USD', 'Dollar', 1, 0.9)"));
    for (int id = 1; id <= 1000; ++id) {
        const int parent = id <= 10 ? 0 : (id - 11) / 99 + 1;
        db.execDML(QStringLiteral("INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, "
                                  "SHORTCUT1, SHORTCUT2, ID_CUR) VALUES (%1, %2, %3, "
                                  "'Account %1', 0, 0, %4)")
                       .arg(id)
                       .arg(parent)
                       .arg(id % 5)
                       .arg(id % 2 + 1));
    }
    db.execDML(QStringLiteral("COMMIT"));
}

double editorOpenMs(FormHost &host, const QString &path)
{
    writeThousandAccounts(path);
    SharedDb().open(path);
    const auto screen = openScreen(host);
    return medianMs([&screen] {
        CFrmCashManagerData editor(*screen->dataView(), 0);
        editor.show();
        QApplication::processEvents();
    });
}

// The grid the screen does not use: every cell of every row stored as a text in the model.
void storedTextsForComparison(const CFrmCashManager &view)
{
    const long before = residentKb("VmRSS:");
    const DailyInputCells cells(view.accounts(), u'.', u',');
    CGridModel stored;
    stored.setColumns({"Id", "Date", "Type", "From", "To / Oper", "Value", "Observations"});
    const auto start = std::chrono::steady_clock::now();
    {
        CGridModel::Batch batch(stored);
        for (const DailyInputRecord &record : view.records().records()) {
            QStringList row;
            for (int column = 0; column < DailyInputCells::ColumnCount; ++column)
                row << cells.cell(record, column);
            stored.appendRow(row);
        }
    }
    report("for comparison, a grid of stored texts: fill", msSince(start), "ms", "");
    report("for comparison, a grid of stored texts: more memory",
           (residentKb("VmRSS:") - before) / 1024.0, "MB", "");
}

// On the Stats tab: a filter change of the Data view and a change of "&Group:" to By Month, with
// the chart shown (an account selected, so that the chart is of its months) or hidden.
void statsTabChanges(CFrmCashManGen &screen, bool chartShown)
{
    CFrmCashManTotals *statistics = screen.statistics();
    statistics->setChartShown(chartShown);
    screen.tabs()->setCurrentIndex(1);
    QTreeWidgetItem *total = statistics->tree()->topLevelItem(0);
    statistics->tree()->setCurrentItem(total->child(0));
    QApplication::processEvents();
    const char *shown = chartShown ? "chart shown" : "chart hidden";
    CTreePicker *account = screen.dataView()->accountFilter();
    const double accountMs =
        filterChangeMs([&] { account->selectItemById(5); }, [&] { account->clear(); });
    report(qPrintable(QStringLiteral("Stats tab, %1: account filter (and back)").arg(shown)),
           accountMs, "ms", "must < 250, goal < 150");
    QComboBox *group = statistics->groupList();
    const double monthMs =
        filterChangeMs([&] { group->setCurrentIndex(2); }, [&] { group->setCurrentIndex(0); });
    report(qPrintable(QStringLiteral("Stats tab, %1: Group By Month (and back)").arg(shown)),
           monthMs, "ms", "must < 250, goal < 150");
    screen.tabs()->setCurrentIndex(0);
    QApplication::processEvents();
}

double exportCsvMs(const CFrmCashManager &view)
{
    const QString path = QStringLiteral("/tmp/ledgora-bench-export.csv");
    const double ms = medianMs([&] {
        QString error;
        WriteCsvFile(path, GridCsvRecords(*view.gridView()), &error);
    });
    QFile::remove(path);
    return ms;
}

double cliStatsMs(const QString &cli, const QString &path)
{
    return medianMs([&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(cli, {QStringLiteral("stats"), QStringLiteral("--db"), path});
        process.waitForFinished(-1);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int operations = app.arguments().value(1, QStringLiteral("1000000")).toInt();
    const QDir temporary = QDir::temp();
    const QString generated =
        temporary.filePath(QStringLiteral("ledgora-bench-%1.db").arg(operations));
    if (!QFileInfo::exists(generated))
        GenerateBenchDataFile(generated, operations);
    BenchHost host;
    if (app.arguments().value(2) == QLatin1String("open")) {
        SharedDb().open(generated);
        openScreen(host);
        return 0;
    }
    // "&OK" adds records: the generated file stays as it was made.
    const QString path =
        temporary.filePath(QStringLiteral("ledgora-bench-screen-%1.db").arg(operations));
    QFile::remove(path);
    QFile::copy(generated, path);
    SharedDb().open(path);

    std::printf("cores %u, %d operations, median of %d runs\n", std::thread::hardware_concurrency(),
                operations, kRuns);
    std::unique_ptr<CFrmCashManGen> screen;
    const double open = medianMs([&] {
        screen.reset();
        screen = openScreen(host);
    });
    report("open \"Daily input\" (records, grid, first Stats, painted)", open, "ms",
           "must < 1500, goal < 1000");
    const long resident = residentKb("VmRSS:");

    CFrmCashManager *view = screen->dataView();
    CTreePicker *account = view->accountFilter();
    const double accountMs =
        filterChangeMs([&] { account->selectItemById(5); }, [&] { account->clear(); });
    report("filter change: account Assets\\Banks (and back)", accountMs, "ms",
           "must < 250, goal < 150");
    QLineEdit *search = view->searchField();
    const double searchMs = filterChangeMs([&] { search->setText(QStringLiteral("market")); },
                                           [&] { search->clear(); });
    report("filter change: search \"market\" (and back)", searchMs, "ms", "must < 250, goal < 150");
    const double dateMs = filterChangeMs([&] { view->fromFilter()->setText("2020-01-01"); },
                                         [&] { view->fromFilter()->clear(); });
    report("filter change: From 2020-01-01 (and back)", dateMs, "ms", "must < 250, goal < 150");
    statsTabChanges(*screen, true);
    statsTabChanges(*screen, false);
    report("CSV export of every row of the Data view", exportCsvMs(*view), "ms", "");

    QHeaderView *header = view->gridView()->horizontalHeader();
    const auto sortMs = [&](int column) {
        return filterChangeMs([&] { header->setSortIndicator(column, Qt::DescendingOrder); },
                              [&] { header->setSortIndicator(-1, Qt::AscendingOrder); });
    };
    report("sort by Date (header click; and back)", sortMs(DailyInputCells::Date), "ms",
           "must < 300");
    report("sort by Value (header click; and back)", sortMs(DailyInputCells::Value), "ms",
           "must < 300");
    report("sort by Observations, texts collated (and back)", sortMs(DailyInputCells::Observations),
           "ms", "");
    header->setSortIndicator(DailyInputCells::Date, Qt::DescendingOrder);
    const double sortedAccountMs =
        filterChangeMs([&] { account->selectItemById(5); }, [&] { account->clear(); });
    report("filter change while sorted by Date: account (and back)", sortedAccountMs, "ms",
           "must < 250, goal < 150");
    header->setSortIndicator(-1, Qt::AscendingOrder);

    const double ok = okOfNewRecordMs(*screen);
    report("\"&OK\" of the editor on a new record", ok, "ms", "must < 150, goal < 80");
    report("resident memory with the screen open", resident / 1024.0, "MB",
           "must < 450, goal < 300");

    const double cli = cliStatsMs(QStringLiteral(LEDGORA_CLI), path);
    report("ledgora-cli stats on the same file", cli, "ms", "");
    std::printf("%-58s %9.2f\n", "open the screen / ledgora-cli stats", open / cli);

    storedTextsForComparison(*view);
    screen.reset();
    const double editor =
        editorOpenMs(host, temporary.filePath(QStringLiteral("ledgora-bench-accounts.db")));
    report("editor opened with 1,000 accounts in its pickers", editor, "ms",
           "must < 200, goal < 100");
    std::printf("peak resident memory %.1f MB\n", residentKb("VmHWM:") / 1024.0);
    return 0;
}
