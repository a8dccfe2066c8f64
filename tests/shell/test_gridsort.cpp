/*
 * Puts the grid's model and view through sorting and checks the row order that results. The model
 * tests fill a CGridModel, sort it by column 1 and read the outcome with viewOrder, which lists
 * stored row numbers in display order. Stored rows count from 1, while columns and view positions
 * count from 0, so the expected lists hold row numbers and not positions. The tests with clicks
 * and keys show a CGridView and wait until its window is exposed before sending input. The default
 * locale and the App() separators set in initTestCase are shared state that stays in force for the
 * tests after it.
 */
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "data/appvalues.h"
#include "data/sortvalue.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"

// The sort kind travels through the test table below as a column value, which Qt stores and
// fetches by its meta-type.
Q_DECLARE_METATYPE(GridSortKind)

// Sorting the grid by a column: a view order over rows that keep their numbers, the header's
// three clicks, and the grid's keyboard and mouse manners.
class TestGridSort : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void sortValues_data();
    void sortValues();
    void columnsSortByTheirKind_data();
    void columnsSortByTheirKind();
    void theStoredOrderStaysForEverythingElse();
    void rowsThatChangeFindTheirPlace();
    void theSelectionFollowsItsRow();
    void headerClicksSortReverseAndRestore();
    void clickBelowTheRowsKeepsTheSelection();
    void tabLeavesTheGrid();

  private:
    // A model of rows {id, key}; ids count from 1.
    static void fill(CGridModel &model, const QStringList &keys, GridSortKind kind);
    static QList<int> viewOrder(const CGridModel &model);
};

void TestGridSort::initTestCase()
{
    // German collation puts "Äpfel" beside "Apfel"; a code-point order would put it after "Z".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A point for decimals and a comma for groups is the reverse of German usage, so "1,234.00"
    // has to count as 1234 in spite of the default locale set above.
    App().decimalSeparator = u'.';
    App().thousandsSeparator = u',';
}

void TestGridSort::fill(CGridModel &model, const QStringList &keys, GridSortKind kind)
{
    model.setColumns({"Id", "Key"});
    model.setColumnSortKind(1, kind);
    // The batch ends when this function returns, so callers get a model whose rows are settled and
    // can sort it at once.
    CGridModel::Batch batch(model);
    for (int i = 0; i < keys.size(); ++i)
        model.appendRow({QString::number(i + 1), keys[i]});
}

// Walks the view positions from 0 and asks for the stored row at each. Hidden rows have no
// position, so they are missing from the list: {3, 1, 2} means that stored row 3 is shown first.
QList<int> TestGridSort::viewOrder(const CGridModel &model)
{
    QList<int> rows;
    for (int v = 0; v < model.shownRowCount(); ++v)
        rows << model.gridRowAt(v);
    return rows;
}

void TestGridSort::sortValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isDate");
    QTest::addColumn<double>("value"); // NaN: no value
    const double none = qQNaN();
    // Signs, padding and grouping marks around the digits must not spoil the number. A text
    // without a digit gives no value at all, which is different from zero.
    QTest::newRow("grouped amount") << "1,234.50" << false << 1234.5;
    QTest::newRow("prefix and minus") << "$ -12.25" << false << -12.25;
    QTest::newRow("typographic minus") << QString::fromUtf8("\u221212.5") << false << -12.5;
    QTest::newRow("percent") << "50 %" << false << 50.0;
    QTest::newRow("padded cell") << "      3.00" << false << 3.0;
    QTest::newRow("no digits") << "n/a" << false << none;
    QTest::newRow("empty amount") << "" << false << none;
    // A date becomes one number made of year, month, day, hour, minute and second, so 2024-01-05
    // 10:30 gives 20240105103000 and larger always means later. Without a time the last six digits
    // are zero.
    QTest::newRow("date and time") << "2024-01-05 10:30" << true << 20240105103000.0;
    QTest::newRow("date alone, at midnight") << "2024-01-05" << true << 20240105000000.0;
    QTest::newRow("empty date") << "" << true << none;
}

void TestGridSort::sortValues()
{
    QFETCH(QString, text);
    QFETCH(bool, isDate);
    QFETCH(double, value);
    const std::optional<double> read = isDate ? DateSortValue(text) : NumberSortValue(text, u'.');
    if (qIsNaN(value)) {
        QVERIFY(!read);
    } else {
        // A failed QVERIFY returns from the test, so the optional is not read when it is empty.
        QVERIFY(read);
        QCOMPARE(*read, value);
    }
}

void TestGridSort::columnsSortByTheirKind_data()
{
    QTest::addColumn<GridSortKind>("kind");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("ascending");
    QTest::addColumn<QList<int>>("descending");
    // Ascending gives Apfel (5), Äpfel (4), Item 9 (6), Item 10 (3), Zebra (1). Descending turns
    // these round, but the empty row 2 stays last both ways, so the second list is not simply the
    // first one reversed.
    QTest::newRow("texts in the user's language, numbers in them by value, empty last")
        << GridSortKind::Text << QStringList{"Zebra", "", "Item 10", "Äpfel", "Apfel", "Item 9"}
        << QList<int>{5, 4, 6, 3, 1, 2} << QList<int>{1, 3, 6, 4, 5, 2};
    // As texts, "1,234.00" and "10.50" would both come before "3"; by value the order is -2, 3,
    // 10.5, 1234.
    QTest::newRow("amounts by value, not by text")
        << GridSortKind::Number << QStringList{"10.50", "-2.00", "", "3", "1,234.00"}
        << QList<int>{2, 4, 1, 5, 3} << QList<int>{5, 1, 4, 2, 3};
    QTest::newRow("dates with and without a time")
        << GridSortKind::Date
        << QStringList{"2024-01-05 10:30", "2023-12-31", "", "2024-01-05 09:00"}
        << QList<int>{2, 4, 1, 3} << QList<int>{1, 4, 2, 3};
    // Rows 1 and 3 hold "b", rows 2 and 4 hold "a". Descending swaps the two groups but keeps 1
    // before 3 and 2 before 4, which a plain reversal of the ascending list would break.
    QTest::newRow("equal cells keep the stored order either way")
        << GridSortKind::Text << QStringList{"b", "a", "b", "a"} << QList<int>{2, 4, 1, 3}
        << QList<int>{1, 3, 2, 4};
}

void TestGridSort::columnsSortByTheirKind()
{
    QFETCH(GridSortKind, kind);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, ascending);
    QFETCH(QList<int>, descending);
    CGridModel model;
    fill(model, keys, kind);
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(viewOrder(model), ascending);
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(viewOrder(model), descending);

    // A row added at the end of the table finds the place a whole sort gives it.
    CGridModel grown;
    // All keys but the last go in before the sort, so the last row must be placed by the insertion
    // alone. Its number is keys.size(), the same as in the full model, and the same expected list
    // applies.
    fill(grown, keys.mid(0, keys.size() - 1), kind);
    grown.sort(1, Qt::DescendingOrder);
    grown.appendRow({QString::number(keys.size()), keys.last()});
    QCOMPARE(viewOrder(grown), descending);
}

void TestGridSort::theStoredOrderStaysForEverythingElse()
{
    CGridModel model;
    fill(model, {"30", "10", "50", "20", "40"}, GridSortKind::Number);
    // Hides the row with 50. The other four, descending, are 40 (row 5), 30 (row 1), 20 (row 4)
    // and 10 (row 2).
    model.setRowShown(3, false);
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(viewOrder(model), QList<int>({5, 1, 4, 2}));
    QCOMPARE(model.shownRowCount(), 4);
    // Row 4 is third in {5, 1, 4, 2}, hence position 2; a hidden row has no position and gives -1.
    // Reading a cell by row number is not affected by the sort.
    QCOMPARE(model.viewRowOf(4), 2);
    QCOMPARE(model.viewRowOf(3), -1);
    QCOMPARE(model.cellText(2, 1), QStringLiteral("10"));
    QList<int> stored;
    model.forShownRowsInStoredOrder([&stored](int row) { stored << row; });
    QCOMPARE(stored, QList<int>({1, 2, 4, 5}));

    // A filter pass inside a batch keeps the sort.
    {
        CGridModel::Batch batch(model);
        model.setRowShown(3, true);
        model.setRowShown(5, false);
    }
    QCOMPARE(viewOrder(model), QList<int>({3, 1, 4, 2}));

    // Column -1 takes the sort away and brings back the stored order. Row 5 is still hidden by the
    // filter pass, so four rows remain.
    model.sort(-1);
    QCOMPARE(model.sortColumn(), -1);
    QCOMPARE(viewOrder(model), QList<int>({1, 2, 3, 4}));
}

void TestGridSort::rowsThatChangeFindTheirPlace()
{
    CGridModel model;
    // The tester listens to the model's signals from here on and fails the test when they do not
    // agree with its contents, so it has to be attached before the first row goes in.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(model, {"b", "d", "f"}, GridSortKind::Text);
    model.sort(1, Qt::AscendingOrder);

    // A row appended hidden still gets its number, 4, but takes its place in the view only once it
    // is shown.
    QCOMPARE(model.appendRow({"4", "a"}, false), 4);
    QCOMPARE(viewOrder(model), QList<int>({1, 2, 3}));
    model.setRowShown(4, true);
    QCOMPARE(viewOrder(model), QList<int>({4, 1, 2, 3}));

    // The keys are now e, d, f, a for rows 1 to 4, so row 1 moves behind row 2.
    model.setCellText(1, 1, QStringLiteral("e"));
    QCOMPARE(viewOrder(model), QList<int>({4, 2, 1, 3}));
    model.setCellText(3, 0, QStringLiteral("3")); // not the sorted column: nothing moves
    QCOMPARE(viewOrder(model), QList<int>({4, 2, 1, 3}));

    // Removing a row renumbers those after it: "f" goes from row 3 to 2 and "a" from 4 to 3. The
    // order a, e, f is therefore {3, 1, 2}.
    model.removeDataRow(2);
    QCOMPARE(viewOrder(model), QList<int>({3, 1, 2}));
    QCOMPARE(model.cellText(3, 1), QStringLiteral("a"));

    // Rows appended inside a batch are sorted once at its end.
    {
        CGridModel::Batch batch(model);
        model.appendRow({"5", "c"});
        model.appendRow({"6", "z"});
    }
    // The new rows are numbers 4 and 5, whatever their id cells say, and the keys run a, c, e, f,
    // z.
    QCOMPARE(viewOrder(model), QList<int>({3, 4, 1, 2, 5}));
    model.clearRows();
    QCOMPARE(model.rowCount(), 0);
}

void TestGridSort::theSelectionFollowsItsRow()
{
    CGridView grid;
    grid.setColumns({"Id", "Key"}, {0, 80});
    grid.grid()->setColumnSortKind(1, GridSortKind::Number);
    for (const char *key : {"3", "1", "2"})
        grid.grid()->appendRow({QString::fromLatin1(key), QString::fromLatin1(key)});
    // Selects the row with key 3, which goes to the last position when sorted. focusRow() keeps
    // giving the stored number 1, while the view's current index moves from position to position.
    SelectGridRow(&grid, 1);
    grid.grid()->sort(1, Qt::AscendingOrder);
    QCOMPARE(grid.focusRow(), 1);
    QCOMPARE(grid.currentIndex().row(), 2);
    QCOMPARE(grid.selectionModel()->selectedRows().value(0).row(), 2);
    // Key 0 is now the smallest, so the same row jumps from position 2 to 0 and the selection has
    // to go with it.
    grid.grid()->setCellText(1, 1, QStringLiteral("0"));
    QCOMPARE(grid.focusRow(), 1);
    QCOMPARE(grid.currentIndex().row(), 0);

    // New columns start unsorted.
    grid.setColumns({"Id", "Key"}, {0, 80});
    QCOMPARE(grid.grid()->sortColumn(), -1);
    QCOMPARE(grid.horizontalHeader()->sortIndicatorSection(), -1);
}

void TestGridSort::headerClicksSortReverseAndRestore()
{
    CGridView grid;
    grid.resize(300, 200);
    grid.setColumns({"Id", "Name", "Amount"}, {0, 120, 120});
    grid.grid()->setColumnSortKind(2, GridSortKind::Number);
    grid.grid()->appendRow({"1", "b", "9.00"});
    grid.grid()->appendRow({"2", "a", "10.00"});
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QHeaderView *header = grid.horizontalHeader();
    // A point inside the header of column 2, away from the section's edge. All three clicks land
    // here.
    const QPoint amount(header->sectionViewportPosition(2) + 20, header->height() / 2);

    struct Step
    {
        int column;
        Qt::SortOrder order;
        int firstRow;
    };
    // By value 9.00 (row 1) comes before 10.00 (row 2). The sorted and the restored order both
    // start with row 1, so the sort column is what tells the first step from the third.
    const Step steps[] = {
        {2, Qt::AscendingOrder, 1}, {2, Qt::DescendingOrder, 2}, {-1, Qt::AscendingOrder, 1}};
    for (const Step &step : steps) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, amount);
        QCOMPARE(grid.grid()->sortColumn(), step.column);
        QCOMPARE(header->sortIndicatorSection(), step.column);
        if (step.column >= 0)
            QCOMPARE(grid.grid()->sortOrder(), step.order);
        QCOMPARE(grid.grid()->gridRowAt(0), step.firstRow);
    }
}

void TestGridSort::clickBelowTheRowsKeepsTheSelection()
{
    CGridView grid;
    grid.resize(300, 300);
    grid.setColumns({"Id", "Name"}, {0, 120});
    grid.grid()->appendRow({"1", "a"});
    grid.grid()->appendRow({"2", "b"});
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    SelectGridRow(&grid, 2);
    const QPoint belowTheRows(20, grid.viewport()->height() - 10);
    // Makes sure that the point really misses the rows; otherwise the click would select one and
    // prove nothing.
    QVERIFY(!grid.indexAt(belowTheRows).isValid());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, belowTheRows);
    QCOMPARE(grid.focusRow(), 2);
    QCOMPARE(grid.selectionModel()->selectedRows().size(), 1);
    // A click in the middle of the first row does move the focus, which shows that clicks reach
    // the view.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(20, CGridView::kRowHeight / 2));
    QCOMPARE(grid.focusRow(), 1);
}

void TestGridSort::tabLeavesTheGrid()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new CGridView;
    auto *next = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(next);
    grid->setColumns({"Id", "Name", "City"}, {0, 80, 80});
    grid->grid()->appendRow({"1", "a", "b"});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid->setFocus();
    SelectGridRow(grid, 1);
    // One row with two visible columns leaves another cell to go to, so Tab must pass the focus to
    // the line edit and not to the next cell.
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(next->hasFocus());
}

QTEST_MAIN(TestGridSort)
#include "test_gridsort.moc"
