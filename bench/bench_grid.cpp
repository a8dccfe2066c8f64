// The list grid at a million rows of seven columns: filling, one search pass that hides half of
// the rows, a restyle, scrolling page by page, and sorting by a column of stored texts (dates and
// amounts read back from the cells). Prints the figures; run by hand.
#include <algorithm>
#include <cstdio>
#include <thread>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QScrollBar>

#include "data/appvalues.h"
#include "data/treeutils.h"
#include "shell/gridmodel.h"
#include "shell/gridstyle.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"

namespace {

// Fills one grid with a million rows and then puts that same grid through the other measurements
// in turn. The order matters: the restyle and the scrolling run on the grid as the last search
// left it, and the date column gets its varied values only just before the sorts. Events are
// processed between the early steps so that pending painting is not charged to the next figure.
// The targets are printed beside the figures but not enforced; the program returns 0 either way.
constexpr int kRows = 1000000;

// Runs the step once and returns milliseconds: 2,500,000 ns become 2.5. Callers that want a
// steadier figure repeat it themselves.
template <class Step> double timed(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform in the QApplication constructor, so this has to come first. A value
    // already set is kept; otherwise no display is needed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    CGridView grid;
    grid.resize(1000, 700);
    grid.show();
    InitStyledGrid(&grid);
    grid.setColumns({"Id", "Date", "Type", "From", "To / Oper", "Value", "Observations"},
                    {0, 110, 90, 140, 140, 90, 200});
    CGridModel *model = grid.grid();
    QApplication::processEvents();

    // Gives values in no visible order that are the same in each run. The product needs 64 bits:
    // 1,000,000 * 7919 is beyond an int. For i = 20 and range 100000 it yields 58380, an amount of
    // 14595.00.
    const auto scattered = [](int i, int range) { return int((qint64(i) * 7919) % range); };
    const double fill = timed([&] {
        // The batch ends with the lambda, so whatever work it puts off until then is still timed.
        CGridModel::Batch batch(*model);
        for (int i = 1; i <= kRows; ++i) {
            model->appendRow({QString::number(i), QStringLiteral("2009-03-07 14:05"),
                              QStringLiteral("Transaction"),
                              i % 2 ? QStringLiteral("Cash") : QStringLiteral("Bank account"),
                              QStringLiteral("Expense"),
                              QString::number(scattered(i, 100000) * 0.25, 'f', 2),
                              QStringLiteral("Row %1").arg(i)});
        }
    });
    QApplication::processEvents();

    // The machine is shared: the best of a few passes is the figure least disturbed by others.
    CTreeUtils utils;
    // The number of rows left shown is read from here at the end, so it has to start from the
    // grid's real count.
    utils.visibleRowCount = model->shownRowCount();
    const auto filterPass = [&](const QString &search) {
        return timed([&] {
            CGridModel::Batch batch(*model);
            for (int row = 1; row <= kRows; ++row)
                FilterGridRow(utils, &grid, row, search);
        });
    };
    double filter = 1e9;
    // The untimed pass with an empty search shows the rows again; without it, later passes would
    // find the rows already hidden and have little to change. "Bank account" stands in the even
    // rows, so 500,000 remain.
    for (int pass = 0; pass < 5; ++pass) {
        filterPass(QString());
        filter = std::min(filter, filterPass(QStringLiteral("bank")));
    }
    QApplication::processEvents();

    App().applicationLook = 217;
    const double restyle = timed([&] {
        RestyleGrid(&grid);
        // repaint() paints at once, where update() would only queue the painting and leave it out
        // of the figure.
        grid.viewport()->repaint();
    });

    constexpr int kPages = 200;
    QScrollBar *bar = grid.verticalScrollBar();
    const double scroll = timed([&] {
        for (int page = 0; page < kPages; ++page) {
            bar->setValue(bar->value() + bar->pageStep());
            grid.viewport()->repaint();
        }
    });

    // Ten years of days in no order, for the sort by date.
    QStringList dates;
    // Ends with 2024-12-31, which makes 3653 days, three of them leap days. Row 1 takes position
    // 7919 % 3653 = 613, that is 2016-09-05.
    for (QDate day(2015, 1, 1); day.year() < 2025; day = day.addDays(1))
        dates << day.toString(QStringLiteral("yyyy-MM-dd 14:05"));
    for (int row = 1; row <= kRows; ++row)
        model->setCellText(row, 1, dates[scattered(row, int(dates.size()))]);
    // The sort kind is set first because the cells hold texts: compared as such, 9.00 would come
    // after 10.00. sort(-1) names no column and runs outside the timer, so that the next pass does
    // not start from rows already sorted.
    const auto bestSort = [&](int column, GridSortKind kind) {
        model->setColumnSortKind(column, kind);
        double best = 1e9;
        for (int pass = 0; pass < 3; ++pass) {
            best = std::min(best, timed([&] { model->sort(column, Qt::DescendingOrder); }));
            model->sort(-1);
        }
        return best;
    };
    const double sortDate = bestSort(1, GridSortKind::Date);
    const double sortValue = bestSort(5, GridSortKind::Number);

    std::printf("cores %u, %d rows of 7 columns\n", std::thread::hardware_concurrency(), kRows);
    std::printf("fill            %8.1f ms (target < 1500)\n", fill);
    std::printf("filter pass     %8.1f ms (target < 150), %d rows left shown\n", filter,
                utils.visibleRowCount);
    std::printf("restyle         %8.1f ms (target < 50)\n", restyle);
    std::printf("scroll one page %8.2f ms (mean of %d)\n", scroll / kPages, kPages);
    std::printf("sort by date    %8.1f ms (target < 300)\n", sortDate);
    std::printf("sort by amount  %8.1f ms (target < 300)\n", sortValue);
    return 0;
}
