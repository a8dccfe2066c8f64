/*
 * Exercises the grid's model and view, then the styling, search, selection, layout and CSV helpers
 * of the list forms. A data row is counted from 1, with row 0 for the header texts, and keeps its
 * number while hidden; a view row is counted from 0 over the shown rows only. Tests change the
 * grid by data row and read it back through either numbering. init() resets the shared look before
 * each test and data row, and fill() gives the list tests a grid of three columns, the first with
 * no width.
 */
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include "data/appvalues.h"
#include "fakeformhost.h"
#include "shell/firstlinedelegate.h"
#include "shell/formlayout.h"
#include "shell/gridcellsource.h"
#include "shell/gridcsv.h"
#include "shell/gridmodel.h"
#include "shell/gridstyle.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"

// The grid, its colours per look, and the search, count and layout helpers of the list forms.
class TestGrid : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void modelPassesTheTesterThroughEveryChange();
    void hiddenRowsLeaveTheViewAndKeepTheirNumbers();
    void removingARowRenumbersTheRest();
    void cellsFromASourceFollowItsRows();
    void freshGridUnderBlueLook();
    void rowTints_data();
    void rowTints();
    void search_data();
    void search();
    void emptySearchShowsEveryRowAndHidingAllHidesTheButtons();
    void rowMatchesExcept_data();
    void rowMatchesExcept();
    void selectGridRowIgnoresHiddenAndMissingRows();
    void columnsKeepTheirProportions();
    void layoutLeavesNarrowFormsAlone_data();
    void layoutLeavesNarrowFormsAlone();
    void cellsOfSeveralLinesShowTheirFirst_data();
    void cellsOfSeveralLinesShowTheirFirst();
    void csvRecordsAreTheGridOnScreen();

  private:
    static void fill(CGridView &grid, const QList<QStringList> &rows);
};

// rowTints() leaves another look in App(), and the test of the blue look depends on finding 215
// there.
void TestGrid::init()
{
    App().applicationLook = 215;
}

void TestGrid::fill(CGridView &grid, const QList<QStringList> &rows)
{
    // The width 0 hides the Id column, whose text can still be looked up. Rows may have fewer
    // cells than there are columns.
    grid.setColumns({"Id", "Name", "City"}, {0, 80, 80});
    CGridModel::Batch batch(*grid.grid());
    for (const QStringList &row : rows)
        grid.grid()->appendRow(row);
}

void TestGrid::modelPassesTheTesterThroughEveryChange()
{
    CGridModel model;
    // The tester listens to the model's signals and checks them against its contents, so the steps
    // below need no comparisons of their own: an insert or remove signal that doesn't fit fails
    // the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns({"Id", "Text"});
    for (int i = 1; i <= 6; ++i)
        model.appendRow({QString::number(i), QStringLiteral("row %1").arg(i)});
    model.setRowShown(2, false);
    model.setRowShown(5, false);
    {
        // The block ends the batch before the next step. Rows 3, 5 and 7 are hidden by then, so
        // the removals that follow meet both a shown and a hidden row.
        CGridModel::Batch batch(model);
        model.setRowShown(2, true);
        model.setRowShown(3, false);
        model.appendRow({"7", "row 7"}, false);
    }
    model.setCellText(4, 1, QStringLiteral("changed"));
    model.removeDataRow(1);
    model.removeDataRow(2); // the hidden former row 3
    model.repaintAll();
    model.clearRows();
    QCOMPARE(model.rowCount(), 0);
}

namespace {

// Rows kept outside the grid: the cells are made from them when asked for.
class NumberRows : public GridCellSource
{
  public:
    QList<int> numbers;

    // Row 0, the header, and rows past the end give an empty text. Otherwise column 0 is the
    // number itself and further columns multiply it: for 20 the row reads 20, n20, n40.
    QString cellText(int row, int column) const override
    {
        if (row < 1 || row > numbers.size())
            return QString();
        const int number = numbers[row - 1];
        return column == 0 ? QString::number(number) : QStringLiteral("n%1").arg(number * column);
    }
    void removeRow(int row) override { numbers.removeAt(row - 1); }
};

} // namespace

void TestGrid::cellsFromASourceFollowItsRows()
{
    NumberRows rows;
    CGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns({"Id", "Text", "More"});
    // The model is given the address of rows, which is declared before it and so is destroyed
    // after it.
    model.setCellSource(&rows);
    rows.numbers = {10, 20, 30};
    {
        CGridModel::Batch batch(model);
        for (int i = 0; i < 3; ++i)
            model.appendRow();
    }
    QCOMPARE(model.rowCells(2), QStringList({"20", "n20", "n40"}));
    QCOMPARE(model.cellText(0, 1), QStringLiteral("Text"));

    // With a source set, writing a cell changes nothing; new text has to go into the source.
    model.setCellText(2, 1, QStringLiteral("ignored"));
    QCOMPARE(model.cellText(2, 1), QStringLiteral("n20"));
    // The model can't see a change in the source, so rowChanged() announces it. Data row 2 is view
    // row 1 here.
    rows.numbers[1] = 21;
    model.rowChanged(2);
    QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("n21"));

    model.setRowShown(1, false);
    // The removal goes through to the source and takes the 21 out of numbers. The former row 3
    // becomes data row 2 and, with row 1 hidden, view row 0.
    model.removeDataRow(2);
    QCOMPARE(rows.numbers, QList<int>({10, 30}));
    QCOMPARE(model.dataRowCount(), 2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("30"));
}

void TestGrid::hiddenRowsLeaveTheViewAndKeepTheirNumbers()
{
    CGridModel model;
    model.setColumns({"Id", "Text"});
    for (int i = 1; i <= 5; ++i)
        model.appendRow({QString::number(i), QString()});
    // Rows 1, 3 and 5 stay on screen as view rows 0, 1 and 2. A hidden row has view row -1, yet
    // its cells can still be read by data row.
    model.setRowShown(2, false);
    model.setRowShown(4, false);
    QCOMPARE(model.shownRowCount(), 3);
    QCOMPARE(model.dataRowCount(), 5);
    QCOMPARE(model.gridRowAt(1), 3);
    QCOMPARE(model.viewRowOf(4), -1);
    QCOMPARE(model.viewRowOf(5), 2);
    QCOMPARE(model.cellText(0, 1), QStringLiteral("Text"));
    QCOMPARE(model.cellText(4, 0), QStringLiteral("4"));
}

void TestGrid::removingARowRenumbersTheRest()
{
    CGridModel model;
    model.setColumns({"Id"});
    for (int i = 1; i <= 4; ++i)
        model.appendRow({QString::number(i)});
    model.setRowShown(4, false);
    // Former rows 3 and 4 become 2 and 3. The hidden state moves along with its row, so now row 3
    // is the one not shown.
    model.removeDataRow(2);
    QCOMPARE(model.cellText(2, 0), QStringLiteral("3"));
    QVERIFY(!model.isRowShown(3));
    QCOMPARE(model.gridRowAt(1), 2);
    QCOMPARE(model.shownRowCount(), 2);
}

void TestGrid::freshGridUnderBlueLook()
{
    CGridView grid;
    fill(grid, {{"1", "a", "b"}});
    // Initialising the style also empties the grid, so a test that needs rows has to fill them in
    // afterwards.
    InitStyledGrid(&grid);
    QCOMPARE(grid.grid()->dataRowCount(), 0);
    QVERIFY(grid.horizontalHeader()->styleSheet().contains(QColor(70, 100, 179).name()));
    QVERIFY(grid.horizontalHeader()->styleSheet().contains(QStringLiteral("color: white")));
    const QFont font = grid.horizontalHeader()->font();
    QCOMPARE(font.families().value(0), QStringLiteral("Tahoma"));
    QCOMPARE(font.pixelSize(), 11);
    QCOMPARE(font.weight(), QFont::Bold);
    QCOMPARE(grid.palette().color(QPalette::Active, QPalette::Highlight), QColor(100, 130, 209));
}

void TestGrid::rowTints_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QColor>("evenTint");
    QTest::addColumn<QColor>("header");
    QTest::newRow("blue") << 215 << QColor(248, 248, 255) << QColor(70, 100, 179);
    QTest::newRow("black") << 216 << QColor(245, 245, 245) << QColor(80, 82, 84);
    QTest::newRow("silver") << 217 << QColor(245, 245, 245) << QColor(100, 101, 102);
    QTest::newRow("aqua") << 218 << QColor(245, 245, 245) << QColor(55, 62, 77);
    QTest::newRow("office 2003") << 213 << QColor(245, 245, 245) << QColor(59, 105, 184);
}

void TestGrid::rowTints()
{
    QFETCH(int, look);
    QFETCH(QColor, evenTint);
    QFETCH(QColor, header);
    CGridView grid;
    InitStyledGrid(&grid);
    fill(grid, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
    // The look changes after the grid was styled and filled, so RestyleGrid() has to recolour the
    // header and the rows already there.
    App().applicationLook = look;
    RestyleGrid(&grid);
    CGridModel *model = grid.grid();
    for (int viewRow = 0; viewRow < 5; ++viewRow) {
        // Tints count rows from 1: view rows 1 and 3 are even and tinted, while 0, 2 and 4 are
        // white.
        const QColor expected = (viewRow + 1) % 2 == 0 ? evenTint : QColor(Qt::white);
        QCOMPARE(model->data(model->index(viewRow, 1), Qt::BackgroundRole).value<QColor>(),
                 expected);
    }
    QCOMPARE(GridColoursForLook(look).header, header);
    QVERIFY(grid.horizontalHeader()->styleSheet().contains(header.name()));
}

// The numbers in shown are data rows. Column 0 doesn't count for a match, so 77, found just in the
// Id of the first row, shows nothing.
void TestGrid::search_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("smi finds Smith and SMITHERS") << "smi" << QList<int>{1, 3};
    QTest::newRow("a match in column 0 only hides the row") << "77" << QList<int>{};
    QTest::newRow("second column counts too") << "paris" << QList<int>{3, 4};
    QTest::newRow("empty text shows all") << "" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("accented letters ignore case too") << "MÜL" << QList<int>{5};
}

void TestGrid::search()
{
    QFETCH(QString, search);
    QFETCH(QList<int>, shown);
    CGridView grid;
    fill(grid, {{"77", "Smith", "Lyon"},
                {"8", "Jones", "Rome"},
                {"9", "SMITHERS", "Paris"},
                {"10", "Brown", "paris"},
                {"11", "Müller", "Köln"}});
    CTreeUtils utils;
    // The caller seeds the count with all rows; FilterGridRow() lowers it as a row disappears and
    // raises it as one returns. For smi it goes from 5 to 2.
    utils.visibleRowCount = 5;
    QList<int> matched;
    for (int row = 1; row <= 5; ++row) {
        if (FilterGridRow(utils, &grid, row, search))
            matched << row;
    }
    QCOMPARE(matched, shown);
    QCOMPARE(utils.visibleRowCount, shown.size());
    QCOMPARE(grid.grid()->shownRowCount(), shown.size());
}

void TestGrid::emptySearchShowsEveryRowAndHidingAllHidesTheButtons()
{
    CGridView grid;
    fill(grid, {{"1", "a", ""}, {"2", "b", ""}});
    CTreeUtils utils;
    utils.visibleRowCount = 2;
    FakeFormHost host;
    QPushButton modify, remove, print;
    // Hides both rows, taking the count from 2 to 0. The buttons and the reported count go by that
    // number, as their helpers are not given the grid.
    for (int row = 1; row <= 2; ++row)
        FilterGridRow(utils, &grid, row, QStringLiteral("zzz"));
    ShowButtonsForRows(utils, &modify, &remove, &print);
    ShowFilteredRowCount(utils, host);
    QVERIFY(modify.isHidden() && remove.isHidden() && print.isHidden());
    QCOMPARE(host.rowCounts, QList<int>{0});

    // An empty search brings both rows back and the count to 2, so there is a first row to select
    // again.
    for (int row = 1; row <= 2; ++row)
        FilterGridRow(utils, &grid, row, QString());
    ShowButtonsForRows(utils, &modify, &remove, &print);
    SelectFirstVisibleRow(utils, &grid);
    QCOMPARE(utils.visibleRowCount, 2);
    QVERIFY(!modify.isHidden() && !remove.isHidden() && !print.isHidden());
    QCOMPARE(grid.focusRow(), 1);
}

void TestGrid::rowMatchesExcept_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("matches");
    QTest::newRow("only in excluded column 2") << "two" << false;
    QTest::newRow("in column 3") << "three" << true;
    QTest::newRow("empty search") << "" << true;
}

void TestGrid::rowMatchesExcept()
{
    QFETCH(QString, search);
    QFETCH(bool, matches);
    CGridView grid;
    grid.setColumns({"Id", "A", "B", "C", "D"}, {0, 50, 50, 50, 50});
    grid.grid()->appendRow({"1", "one", "two", "three", "four"});
    // The list names columns by index, with Id as 0, and may name ones the grid lacks, here 5 and
    // 6. It rules out two in column 2 and leaves three in column 3.
    QCOMPARE(RowMatchesExcept(&grid, 1, search, QStringLiteral("1;2;4;5;6")), matches);
}

void TestGrid::selectGridRowIgnoresHiddenAndMissingRows()
{
    CGridView grid;
    fill(grid, {{"1"}, {"2"}, {"3"}});
    grid.grid()->setRowShown(2, false);
    SelectGridRow(&grid, 3);
    QCOMPARE(grid.focusRow(), 3);
    QCOMPARE(grid.focusId(), 3);
    // Row 2 is hidden and row 9 doesn't exist; either call leaves focus and selection on row 3.
    SelectGridRow(&grid, 2);
    SelectGridRow(&grid, 9);
    QCOMPARE(grid.focusRow(), 3);
    QCOMPARE(grid.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid.findRowById(2), 2);
}

void TestGrid::columnsKeepTheirProportions()
{
    CGridView grid;
    grid.setColumns({"Id", "A", "B"}, {0, 50, 150});
    CTreeUtils utils;
    // The widths are multiplied by the first size over the second: 800 / 400 doubles 50 and 150,
    // then 600 / 800 turns 100 and 300 into 75 and 225.
    ScaleGridColumns(utils, &grid, 800, 400);
    QCOMPARE(grid.columnWidth(1), 100);
    QCOMPARE(grid.columnWidth(2), 300);
    ScaleGridColumns(utils, &grid, 600, 800);
    QCOMPARE(grid.columnWidth(1), 75);
    QCOMPARE(grid.columnWidth(2), 225);
    QVERIFY(grid.isColumnHidden(0));
}

// The layout takes effect from a width of 300. There the table gets 300 - 90 - 24 = 186 and ends
// at 194, and the buttons start at 202, so 8 pixels lie between them and 8 remain at the right
// edge. At 299 the positions set by the test stay.
void TestGrid::layoutLeavesNarrowFormsAlone_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("grid");
    QTest::addColumn<int>("buttonX");
    QTest::newRow("299 wide changes nothing") << 299 << QRect(8, 40, 100, 100) << 200;
    QTest::newRow("300 wide") << 300 << QRect(8, 40, 300 - 90 - 24, 400 - 40 - 8) << 300 - 98;
    QTest::newRow("wide") << 1000 << QRect(8, 40, 1000 - 90 - 24, 400 - 40 - 8) << 1000 - 98;
}

void TestGrid::layoutLeavesNarrowFormsAlone()
{
    QFETCH(int, width);
    QFETCH(QRect, grid);
    QFETCH(int, buttonX);
    QWidget form, table;
    QPushButton add, modify;
    table.setGeometry(8, 40, 100, 100);
    add.setGeometry(200, 40, 90, 28);
    modify.setGeometry(200, 74, 90, 28);
    LayoutFormWithButtons(QSize(width, 400), &table, {&add, &modify});
    QCOMPARE(table.geometry(), grid);
    QCOMPARE(add.pos(), QPoint(buttonX, 40));
    QCOMPARE(modify.pos(), QPoint(buttonX, 74));
}

// The ellipsis tells that more lines follow, so a cell whose first line is empty still shows a
// space and an ellipsis, unlike an empty cell.
void TestGrid::cellsOfSeveralLinesShowTheirFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << "555-1234"
                              << "555-1234";
    QTest::newRow("several lines") << "555-1234\n555-9999\n" << QString::fromUtf8("555-1234 …");
    QTest::newRow("an empty first line") << "\nlater" << QString::fromUtf8(" …");
    QTest::newRow("empty") << ""
                           << "";
}

void TestGrid::cellsOfSeveralLinesShowTheirFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(FirstLineText(text), shown);
}

void TestGrid::csvRecordsAreTheGridOnScreen()
{
    CGridView grid;
    grid.setColumns({"Id", "Name", "City", "Value", "Note"}, {0, 80, 80, 50, 60});
    // The alignment matters for the export: the right-aligned Value cells lose their leading
    // spaces, though -7.25 keeps the one behind it, while the name Cy keeps its two leading
    // spaces.
    grid.grid()->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    {
        CGridModel::Batch batch(*grid.grid());
        grid.grid()->appendRow({"1", "Ann, Jr.", "Oslo", "  1,234.50", "x"});
        grid.grid()->appendRow({"2", "Bob", "Rome", "5.00", "y"});
        grid.grid()->appendRow({"3", "  Cy", "Lima", "   -7.25 ", "z"});
    }
    grid.grid()->setRowShown(2, false);
    grid.horizontalHeader()->moveSection(2, 1); // City before Name on screen
    grid.setColumnWidth(4, 0);                  // Note dragged shut

    // The count includes the header as record 0. A record holds plain cell texts, such as Ann, Jr.
    // with its comma and no quotes.
    const CsvRecords records = GridCsvRecords(grid);
    QList<QStringList> written;
    for (qsizetype i = 0; i < records.count; ++i)
        written << records.record(i);
    QCOMPARE(written, (QList<QStringList>{{"City", "Name", "Value"},
                                          {"Oslo", "Ann, Jr.", "1,234.50"},
                                          {"Lima", "  Cy", "-7.25 "}}));

    // Row 2 is hidden already, so this leaves no row on screen.
    grid.grid()->setRowShown(1, false);
    grid.grid()->setRowShown(3, false);
    QCOMPARE(GridCsvRecords(grid).count, 1); // the header alone
}

QTEST_MAIN(TestGrid)
#include "test_grid.moc"
