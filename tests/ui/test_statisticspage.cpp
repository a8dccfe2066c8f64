/*
 * Checks the page of totals: a tree of amounts by account and by month, with a bar chart beside
 * it. Most tests load the five operations of the fixture, open the screen, change a filter or a
 * list and compare the tree, turned into lines of text, with the expected one. The page counts
 * only the operations that the Data view lets through, so a filter, a save or a delete there
 * changes the totals. The chart follows the item selected in the tree. Data must be in the file
 * before the screen opens, and view() and page() need an open screen.
 */
#include <memory>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeWidgetItemIterator>
#include <QValueAxis>

#include "app/screentable.h"
#include "app/stacklimit.h"
#include "dailyinputfixture.h"
#include "data/appvalues.h"
#include "data/workspace.h"
#include "fakeformhost.h"
#include "finance/ui/dailyinputpanel.h"
#include "finance/ui/frmcashmanager.h"
#include "finance/ui/frmcashmanagerdata.h"
#include "finance/ui/frmcashmangen.h"
#include "finance/ui/frmcashmantotals.h"
#include "finance/ui/statschartview.h"
#include "messageboxanswers.h"
#include "screentest.h"
#include "shell/amountfield.h"
#include "shell/columntree.h"
#include "shell/filechooser.h"
#include "shell/gridstyle.h"
#include "shell/looks.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

namespace {

// Calls itself for the children, so it suits the small trees of the fixture; the test with 100,000
// levels walks down in a loop instead.
void appendLines(const QTreeWidgetItem *item, int depth, QStringList &lines)
{
    lines << QStringLiteral("%1|%2|%3|%4")
                 .arg(depth)
                 .arg(item->text(0), item->text(1))
                 .arg(item->data(0, kTreePictureRole).toInt());
    for (int i = 0; i < item->childCount(); ++i)
        appendLines(item->child(i), depth + 1, lines);
}

// Every item as "depth|label|amount|picture", each before its children.
QStringList treeLines(const QTreeWidget *tree)
{
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        appendLines(tree->topLevelItem(i), 0, lines);
    return lines;
}

// The chart as drawn: its title, then "label|value" per bar, "*" after the marked one.
QStringList chartLines(const CStatsChartView *chart)
{
    QStringList lines{chart->chart()->title()};
    // Labels and bars are separate lists that belong together by position. A bar without a label
    // would show up with an empty name.
    const QStringList labels = chart->labelAxis()->categories();
    for (int i = 0; i < chart->barSet()->count(); ++i)
        lines << QStringLiteral("%1|%2%3")
                     .arg(labels.value(i))
                     .arg(chart->barSet()->at(i))
                     .arg(chart->barSet()->isBarSelected(i) ? "*" : "");
    return lines;
}

// Sends a real mouse click to the middle of the item's row. The item's parents must be open, since
// Qt gives no rectangle for an item inside a closed one.
void clickItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

// Selects by the value stored with the entry, not by its position: the third group entry, at index
// 2, has the value 3. A value that isn't in the list clears the selection.
void choose(QComboBox *list, int value)
{
    list->setCurrentIndex(list->findData(value));
}

// The totals of the five operations of the fixture.
const QStringList kAllRows{
    "0|Total|-1,139.50|10", "1|Assets|-1,180.50|10", "2|Cash|-1,174.50|30",
    "2|Pounds|-25.00|26",   "2|Dollars|19.00|26",    "1|Expenses|-1,234.50|10",
    "2|Food|-1,234.50|25",  "1|Salary|100.00|28",    "1|Assets2|40.00|26"};

} // namespace

// The "Stats" tab and the container that ties it to the Data view, on the fixture's operations.
class TestStatisticsPage : public QObject
{
    Q_OBJECT

  public:
    // Qt Test calls this before it creates the application object, so it takes effect ahead of the
    // tests. The last test needs room for calls nested as deep as its tree.
    static void initMain() { RaiseStackLimit(); }

  private slots:
    void init();
    void cleanup();

    void openedWithTotalsOverEveryRow();
    void emptyFileShowsOnlyTheTotal();
    void totalsFollowTheFilter();
    void totalsFollowSavesAndDeletes();
    void choices_data();
    void choices();
    void totalUnderAFilterAccount_data();
    void totalUnderAFilterAccount();
    void orderIsShownAtOnce();
    void currencyStartsOnTheBase();
    void folderPictureFollowsTheUser();
    void narrowScreenKeepsTheTabs();
    void chartOfAccountsFollowsTheSelection();
    void chartOfPeriodsFollowsEveryRecompute();
    void chartShowsTheAmountOnHover();
    void chartSavedAsPngOrSvg_data();
    void chartSavedAsPngOrSvg();
    void chartToggleIsRemembered();
    void chartTakesANewLook();
    void chainOf100000LevelsFillsTheTree();

  private:
    CFrmCashManGen &openScreen();
    // Both shortcuts reach through the open form, so they may be used only after the screen was
    // opened.
    CFrmCashManager &view() { return *m_screen->form->dataView(); }
    CFrmCashManTotals &page() { return *m_screen->form->statistics(); }
    // The screen open on the fixture with the Stats tab shown.
    CStatsChartView *openChart();
    // Reads the tree anew on each call, because a recompute replaces its items.
    QStringList lines() { return treeLines(page().tree()); }

    std::unique_ptr<ScreenFixture<CFrmCashManGen>> m_screen;
};

void TestStatisticsPage::init()
{
    App().applicationLook = 215;
    // The expected amounts, such as "-1,139.50", are written with these separators. They are set
    // for each test because one of them changes the decimal sign.
    App().decimalSeparator = u'.';
    App().thousandsSeparator = u',';
    m_screen = std::make_unique<ScreenFixture<CFrmCashManGen>>();
}

void TestStatisticsPage::cleanup()
{
    m_screen.reset();
}

CFrmCashManGen &TestStatisticsPage::openScreen()
{
    // The operations are stored first, since the tests expect the totals right after opening.
    m_screen->file.exec(DailyInputFixture());
    return m_screen->open();
}

void TestStatisticsPage::openedWithTotalsOverEveryRow()
{
    CFrmCashManGen &screen = openScreen();
    QCOMPARE(screen.tabs()->count(), 2);
    QCOMPARE(screen.tabs()->tabText(0), QStringLiteral("Data view"));
    QCOMPARE(screen.tabs()->tabText(1), QStringLiteral("Stats"));
    QVERIFY(!screen.tabs()->tabIcon(0).isNull());
    QVERIFY(!screen.tabs()->tabIcon(1).isNull());
    QCOMPARE(screen.tabs()->currentIndex(), 0);
    // Filled before the tab is first shown.
    QCOMPARE(lines(), kAllRows);
    QVERIFY(page().tree()->topLevelItem(0)->isExpanded());
    QCOMPARE(page().tree()->headerItem()->text(0), QStringLiteral("Agrupación"));
    QCOMPARE(page().tree()->headerItem()->text(1), QStringLiteral("Importe"));
    // The first column may be wider than 180, but the amount column is fixed.
    QVERIFY(page().tree()->columnWidth(0) >= 180);
    QCOMPARE(page().tree()->columnWidth(1), 150);
    QCOMPARE(page().groupList()->currentText(), QStringLiteral("Total"));
    QCOMPARE(page().currencyList()->currentText(), QStringLiteral("Euro"));
    QCOMPARE(page().operList()->currentText(), QStringLiteral("All"));
    QCOMPARE(page().orderList()->currentText(), QStringLiteral("Acc-Per"));
    // The value differs from the position, which is why the tests select by value.
    QCOMPARE(page().groupList()->itemData(2).toInt(), 3);
}

void TestStatisticsPage::emptyFileShowsOnlyTheTotal()
{
    m_screen->open();
    // Without a currency there is nothing to express the total in, so the amount stays empty.
    // Picture 33 is the one of a total without children; with children it is 10.
    QCOMPARE(lines(), QStringList{"0|Total||33"});
    App().decimalSeparator = u',';
    m_screen->file.exec({"INSERT INTO CURRENCIES (ID, DESCRIPTION, VALUE) VALUES (1, 'Euro', 1)"});
    // The screen is closed and opened again so that it reads the new currency and the decimal
    // comma.
    m_screen->form.reset();
    m_screen->open();
    QCOMPARE(lines(), QStringList{"0|Total|0,00|33"});
}

void TestStatisticsPage::totalsFollowTheFilter()
{
    openScreen();
    // The rent is one operation between two accounts. It appears under Cash and under Food, but
    // the total counts it once, so it is not the sum of the accounts.
    QTest::keyClicks(view().searchField(), QStringLiteral("rent"));
    QCOMPARE(lines(),
             (QStringList{"0|Total|-1,234.50|10", "1|Assets|-1,234.50|10", "2|Cash|-1,234.50|30",
                          "1|Expenses|-1,234.50|10", "2|Food|-1,234.50|25"}));
    view().searchField()->clear();
    choose(view().operationFilter(), 4);
    // The one operation of type 4 touches Pounds alone, so there is no second branch.
    QCOMPARE(lines(), (QStringList{"0|Total|-6.00|10", "1|Assets|-6.00|10", "2|Pounds|-6.00|26"}));
    choose(view().currencyFilter(), 3);
    // No operation passes both filters: the total stays as a single line with 0.00.
    QCOMPARE(lines(), QStringList{"0|Total|0.00|33"});
}

void TestStatisticsPage::totalsFollowSavesAndDeletes()
{
    openScreen();
    auto *add = field<QPushButton>(view(), "add");
    whenDialogOpens<CFrmCashManagerData>([](CFrmCashManagerData &editor) {
        // The new operation takes 10 from Salary (7) to Cash (2). The total goes from -1,139.50 to
        // -1,129.50, Cash from -1,174.50 to -1,164.50 and Salary from 100.00 to 110.00.
        field<CTreePicker>(*editor.shownPanel(), "from")->selectItemById(7);
        field<CTreePicker>(*editor.shownPanel(), "to")->selectItemById(2);
        QTest::keyClicks(field<CAmountField>(*editor.shownPanel(), "value"), QStringLiteral("10"));
        clickButton(editor, "ok");
    });
    QTest::mouseClick(add, Qt::LeftButton);
    const QStringList added{
        "0|Total|-1,129.50|10", "1|Assets|-1,170.50|10", "2|Cash|-1,164.50|30",
        "2|Pounds|-25.00|26",   "2|Dollars|19.00|26",    "1|Expenses|-1,234.50|10",
        "2|Food|-1,234.50|25",  "1|Salary|110.00|28",    "1|Assets2|40.00|26"};
    QCOMPARE(lines(), added);
    // Counting the new row alone gives what counting every row again gives.
    page().RecomputeStatistics();
    // The second comparison guards the shortcut taken after a save: adding one row to the totals
    // must not drift from a full count.
    QCOMPARE(lines(), added);

    // Row 1 is the rent. Without its -1,234.50 the total rises from -1,129.50 to 105.00 and Cash
    // from -1,164.50 to 70.00, while Expenses and Food disappear because no operation is left
    // under them.
    view().gridView()->selectGridRow(1);
    // The 1 answers the question that comes before the deletion.
    MessageBoxAnswers answers({1});
    QTest::mouseClick(field<QPushButton>(view(), "delete"), Qt::LeftButton);
    QCOMPARE(lines(), (QStringList{"0|Total|105.00|10", "1|Assets|64.00|10", "2|Cash|70.00|30",
                                   "2|Pounds|-25.00|26", "2|Dollars|19.00|26", "1|Salary|110.00|28",
                                   "1|Assets2|40.00|26"}));

    // A record changed so that the filter hides it leaves the totals.
    QTest::keyClicks(view().searchField(), QStringLiteral("pay"));
    QCOMPARE(lines(), (QStringList{"0|Total|100.00|10", "1|Assets|100.00|10", "2|Cash|100.00|30",
                                   "1|Salary|100.00|28"}));
    // "pay" was found in the text of the record, which now becomes "bonus". The record no longer
    // matches, so saving it hides the row and empties the totals.
    whenDialogOpens<CFrmCashManagerData>([](CFrmCashManagerData &editor) {
        field<QPlainTextEdit>(*editor.shownPanel(), "observations")->setPlainText("bonus");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(field<QPushButton>(view(), "modify"), Qt::LeftButton);
    QCOMPARE(lines(), QStringList{"0|Total|0.00|33"});
}

void TestStatisticsPage::choices_data()
{
    // The columns hold the values stored in the lists. Group 1 is the plain total and 3 is by
    // month; currency 1 is the euro and 3 the dollar; oper 0 takes all amounts, 1 the negative and
    // 2 the positive ones.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("currency");
    QTest::addColumn<int>("oper");
    QTest::addColumn<QStringList>("tree");
    // Cash holds the rent and the 40.00 moved to Assets2, together -1,274.50. The total leaves the
    // transfer out, since it stays within the whole: -1,234.50 and -6.00 make -1,240.50.
    QTest::newRow("negatives") << 1 << 1 << 1
                               << QStringList{"0|Total|-1,240.50|10",    "1|Assets|-1,299.50|10",
                                              "2|Cash|-1,274.50|30",     "2|Pounds|-25.00|26",
                                              "1|Expenses|-1,234.50|10", "2|Food|-1,234.50|25"};
    // The receiving side of the same transfer is positive, so Assets2 shows 40.00, yet the total
    // is just the pay of 100.00 and the 1.00 of the exchange.
    QTest::newRow("positives") << 1 << 1 << 2
                               << QStringList{"0|Total|101.00|10",  "1|Assets|119.00|10",
                                              "2|Cash|100.00|30",   "2|Dollars|19.00|26",
                                              "1|Salary|100.00|28", "1|Assets2|40.00|26"};
    // Amounts are divided by the value of the chosen currency: -1,139.50 / 2 = -569.75.
    QTest::newRow("a currency worth 2 halves every amount")
        << 1 << 3 << 0
        << QStringList{"0|Total|-569.75|10", "1|Assets|-590.25|10", "2|Cash|-587.25|30",
                       "2|Pounds|-12.50|26", "2|Dollars|9.50|26",   "1|Expenses|-617.25|10",
                       "2|Food|-617.25|25",  "1|Salary|50.00|28",   "1|Assets2|20.00|26"};
    // The months of an item come before its child accounts. Cash now has children and so gets
    // picture 10, while its months take over its own picture 30. April is 0.00 under Total because
    // it holds only the transfer, but -40.00 under Cash.
    QTest::newRow("by month, negatives")
        << 3 << 1 << 1
        << QStringList{
               "0|Total|-1,240.50|10",   "1|2009-03|-1,240.50|33", "1|2009-04|0.00|33",
               "1|Assets|-1,299.50|10",  "2|2009-03|-1,259.50|26", "2|2009-04|-40.00|26",
               "2|Cash|-1,274.50|10",    "3|2009-03|-1,234.50|30", "3|2009-04|-40.00|30",
               "2|Pounds|-25.00|10",     "3|2009-03|-25.00|26",    "1|Expenses|-1,234.50|10",
               "2|2009-03|-1,234.50|25", "2|Food|-1,234.50|10",    "3|2009-03|-1,234.50|25"};
}

void TestStatisticsPage::choices()
{
    QFETCH(int, group);
    QFETCH(int, currency);
    QFETCH(int, oper);
    QFETCH(QStringList, tree);
    openScreen();
    // Nothing but the lists is touched: each choice is worked into the tree without a further
    // command.
    choose(page().groupList(), group);
    choose(page().currencyList(), currency);
    choose(page().operList(), oper);
    QCOMPARE(lines(), tree);
}

void TestStatisticsPage::totalUnderAFilterAccount_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("total");
    // Under Assets the exchange between two of its accounts adds what it adds to the whole (1),
    // the transfer from Cash out to Assets2 takes 40 away.
    QTest::newRow("a group") << 1 << "0|Total|-1,179.50|10";
    // The leaf gives the same amount as its line in the full tree. For the group, the rent, the
    // 6.00, the pay, the 40.00 moved out and the exchange make -1,234.50 - 6.00 + 100.00 - 40.00 +
    // 1.00 = -1,179.50.
    QTest::newRow("a leaf: its own total") << 2 << "0|Total|-1,174.50|10";
}

void TestStatisticsPage::totalUnderAFilterAccount()
{
    QFETCH(int, account);
    QFETCH(QString, total);
    openScreen();
    view().accountFilter()->selectItemById(account);
    QCOMPARE(lines().first(), total);
    view().accountFilter()->clear();
    // Taking the filter away must bring back the full totals, with no trace of the narrowed count.
    QCOMPARE(lines(), kAllRows);
}

void TestStatisticsPage::orderIsShownAtOnce()
{
    openScreen();
    choose(page().groupList(), 3);
    // Order 1 puts the accounts below the months. March then has children and picture 10, and
    // Assets in March is -1,180.50 without April's -40.00, so -1,140.50.
    choose(page().orderList(), 1);
    QCOMPARE(lines().mid(0, 3), (QStringList{"0|Total|-1,139.50|10", "1|2009-03|-1,139.50|10",
                                             "2|Assets|-1,140.50|10"}));
    // Back to accounts first: the months under Total have no children and get picture 33 again.
    choose(page().orderList(), 0);
    QCOMPARE(lines().mid(0, 3),
             (QStringList{"0|Total|-1,139.50|10", "1|2009-03|-1,139.50|33", "1|2009-04|0.00|33"}));
}

void TestStatisticsPage::currencyStartsOnTheBase()
{
    // A stock (ID 1) is listed before the base currency (ID 3, worth exactly 1).
    m_screen->file.exec(DailyInputFixture());
    // Turns currency 1 into something worth 150 units of currency 3, and currency 3 into the base.
    // The names stay as they were, so the first entry still reads "Euro".
    m_screen->file.exec({"UPDATE CURRENCIES SET VALUE = 150, REFERENCE = 3 WHERE ID = 1",
                         "UPDATE CURRENCIES SET VALUE = 1, REFERENCE = 0 WHERE ID = 3"});
    m_screen->open();
    QCOMPARE(page().currencyList()->itemText(0), QStringLiteral("Euro"));
    // The start is found by what the currency is worth, not by its place in the list or its name.
    QCOMPARE(page().currencyList()->currentData().toInt(), 3);
    QCOMPARE(lines().first(), QStringLiteral("0|Total|-173,766.00|10"));
}

void TestStatisticsPage::folderPictureFollowsTheUser()
{
    openScreen();
    QTreeWidgetItem *assets = page().tree()->topLevelItem(0)->child(0);
    // Assets begins with picture 10. Closing it keeps 10, and opening it afterwards changes the
    // picture to 16, so the picture follows what is done to the item after the tree was filled.
    QCOMPARE(assets->data(0, kTreePictureRole).toInt(), 10);
    assets->setExpanded(false);
    QCOMPARE(assets->data(0, kTreePictureRole).toInt(), 10);
    assets->setExpanded(true);
    QCOMPARE(assets->data(0, kTreePictureRole).toInt(), 16);
    // A new tree has its own pictures again.
    page().RecomputeStatistics();
    // The item is looked up again, because the recompute replaced the old one and the pointer to
    // it can't be used any more.
    QCOMPARE(page().tree()->topLevelItem(0)->child(0)->data(0, kTreePictureRole).toInt(), 10);
}

void TestStatisticsPage::narrowScreenKeepsTheTabs()
{
    CFrmCashManGen &screen = openScreen();
    screen.resize(700, 500);
    // The tabs fill the screen except for three pixels in each direction.
    QCOMPARE(screen.tabs()->geometry(), QRect(0, 0, 697, 497));
    screen.resize(299, 500);
    // At a width of 299 the tabs are not resized at all and keep their last good geometry, so they
    // can't shrink to nothing.
    QCOMPARE(screen.tabs()->geometry(), QRect(0, 0, 697, 497));
}

CStatsChartView *TestStatisticsPage::openChart()
{
    CFrmCashManGen &screen = openScreen();
    // Wide enough to place the chart beside the tree.
    screen.resize(1000, 600);
    // The chart is visible only while its tab is the current one.
    screen.tabs()->setCurrentIndex(1);
    // The page keeps the same chart object through recomputes, so a test may hold this pointer for
    // as long as the screen is open.
    return page().chart();
}

void TestStatisticsPage::chartTakesANewLook()
{
    ApplyLook(215);
    CStatsChartView *chart = openChart();
    QCOMPARE(chart->barSet()->color(), GridColoursForLook(215).grid);
    App().applicationLook = 216;
    // A look is changed in three steps: the setting, the style of the application, then the open
    // form. The bars must take the new colour without a recompute.
    ApplyLook(216);
    m_screen->form->restyle();
    QCOMPARE(chart->barSet()->color(), GridColoursForLook(216).grid);
    // The style belongs to the whole process, so the usual look is put back for the tests that
    // follow.
    ApplyLook(215);
}

void TestStatisticsPage::chartOfAccountsFollowsTheSelection()
{
    CStatsChartView *chart = openChart();
    QVERIFY(chart->isVisible());
    QVERIFY(page().chartToggle()->isChecked());
    QCOMPARE(page().chartToggle()->text(), QStringLiteral("Show c&hart"));
    QVERIFY(chart->x() >= page().tree()->x() + page().tree()->width());
    // Nothing selected: the whole's accounts, the largest of either sign first.
    QCOMPARE(chartLines(chart), (QStringList{"Total", "Expenses|-1234.5", "Assets|-1180.5",
                                             "Salary|100", "Assets2|40"}));
    QCOMPARE(chart->amountAxis()->titleText(), QStringLiteral("Euro"));
    // The axis has to reach the longest bar on both sides of zero.
    QVERIFY(chart->amountAxis()->min() <= -1234.5);
    QVERIFY(chart->amountAxis()->max() >= 100);

    CColumnTree *tree = page().tree();
    // An item with children is drawn as those children, with its own name as the title.
    clickItem(tree, TreeItemByLabels(tree, {"Total", "Assets"}));
    QCOMPARE(chartLines(chart),
             (QStringList{"Assets", "Cash|-1174.5", "Pounds|-25", "Dollars|19"}));
    // An item without children is drawn among its siblings under the parent's name, with its own
    // bar marked.
    clickItem(tree, TreeItemByLabels(tree, {"Total", "Assets", "Dollars"}));
    QCOMPARE(chartLines(chart),
             (QStringList{"Assets", "Cash|-1174.5", "Pounds|-25", "Dollars|19*"}));
    // Another currency keeps the item and redraws it in that currency.
    choose(page().currencyList(), 3);
    // The new currency rebuilds the tree, so the page has to find the selected item again by where
    // it stood.
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Dollars"));
    // The amounts are halved, and the mark stays on the same bar.
    QCOMPARE(chartLines(chart),
             (QStringList{"Assets", "Cash|-587.25", "Pounds|-12.5", "Dollars|9.5*"}));
    QCOMPARE(chart->amountAxis()->titleText(), QStringLiteral("Dollar"));
}

void TestStatisticsPage::chartOfPeriodsFollowsEveryRecompute()
{
    CStatsChartView *chart = openChart();
    CColumnTree *tree = page().tree();
    clickItem(tree, TreeItemByLabels(tree, {"Total", "Assets", "Cash"}));
    choose(page().groupList(), 3);
    // The item stays selected in the new tree: its months.
    QCOMPARE(chartLines(chart), (QStringList{"Cash", "2009-03|-1134.5", "2009-04|-40"}));
    // A month has no children either, so the chart stays on Cash and marks the month. March holds
    // the rent and the pay, -1,234.50 + 100.00.
    clickItem(tree, TreeItemByLabels(tree, {"Total", "Assets", "Cash", "2009-04"}));
    QCOMPARE(chartLines(chart), (QStringList{"Cash", "2009-03|-1134.5", "2009-04|-40*"}));
    // A filter of the Data view recomputes: the same item with the rows that pass.
    view().searchField()->setText(QStringLiteral("rent"));
    QCOMPARE(tree->currentItem(), nullptr); // no April row is left under Cash
    // With its item gone the chart falls back to the whole, as it does when nothing is selected.
    QCOMPARE(chartLines(chart), (QStringList{"Total", "2009-03|-1234.5"}));
    view().searchField()->clear();
    // The lost selection does not come back with the rows: the chart still shows the whole.
    QCOMPARE(chartLines(chart), (QStringList{"Total", "2009-03|-1139.5", "2009-04|0"}));
    // Periods first: an account under a month, in every month that holds it.
    choose(page().orderList(), 1);
    // In this order the siblings of Assets2 are other accounts of April. The chart gathers the
    // same account from all months instead, and only April holds it.
    clickItem(tree, TreeItemByLabels(tree, {"Total", "2009-04", "Assets2"}));
    QCOMPARE(chartLines(chart), (QStringList{"Assets2", "2009-04|40*"}));
}

void TestStatisticsPage::chartShowsTheAmountOnHover()
{
    CStatsChartView *chart = openChart();
    // Qt shows tooltips only in the active window.
    QApplication::setActiveWindow(m_screen->form.get());
    QAbstractSeries *series = chart->chart()->series().first();
    // Halfway down the first bar (Expenses, -1,234.50), then above the axis beside it.
    const QPointF onBar = chart->chart()->mapToPosition(QPointF(0, -600), series);
    const QPoint onBarPoint = chart->mapFromScene(onBar);
    QTest::mouseMove(chart->viewport(), onBarPoint);
    QTRY_VERIFY(QToolTip::isVisible());
    // The tooltip writes the amount with the separators of the application, unlike the plain
    // numbers on the bars.
    QCOMPARE(QToolTip::text(), QStringLiteral("Expenses: -1,234.50"));
    // The tooltip event that follows a pause over the scene, which has no tooltip of its own.
    QHelpEvent pause(QEvent::ToolTip, onBarPoint, chart->viewport()->mapToGlobal(onBarPoint));
    QApplication::sendEvent(chart->viewport(), &pause);
    QTest::qWait(500); // a tooltip hides after a moment
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Expenses: -1,234.50"));
    // The first bar points down, so +600 lies in its column but outside the bar.
    const QPointF offBar = chart->chart()->mapToPosition(QPointF(0, 600), series);
    QTest::mouseMove(chart->viewport(), chart->mapFromScene(offBar));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestStatisticsPage::chartSavedAsPngOrSvg_data()
{
    QTest::addColumn<QString>("name");
    // The first bytes tell the format actually written, whatever the file is called.
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PNG") << "chart.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << "chart.svg" << QByteArray("<?xml");
    // The name is used as it is: the test opens "chart", so no suffix is added.
    QTest::newRow("no suffix: PNG") << "chart" << QByteArray("\x89PNG");
}

void TestStatisticsPage::chartSavedAsPngOrSvg()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    CStatsChartView *chart = openChart();
    QTemporaryDir folder;
    QString answer = folder.filePath(name);
    // Returns a path only if the request asks before replacing a file. Otherwise it acts like a
    // cancelled dialog, and the missing file fails the test. The path is captured by reference, so
    // changing "answer" later redirects the second save.
    SetFileChooser([&answer](const FileDialogRequest &request) {
        return request.askBeforeReplacing ? answer : QString();
    });
    // Removes the chooser at any exit, since it refers to a local variable.
    const auto forget = qScopeGuard([] { SetFileChooser({}); });
    MessageBoxAnswers answers;
    QVERIFY(pickFromContextMenu(chart->viewport(), QStringLiteral("Save chart as PNG/SVG...")));
    QFile saved(answer);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith(start));
    // An SVG keeps its labels as readable text, so a name from the chart can be searched for. A
    // picture is checked by its size, which must be that of the chart on screen.
    if (start == "<?xml")
        QVERIFY(bytes.contains("Expenses"));
    else
        QCOMPARE(QImage::fromData(bytes).size(), chart->size());
    QVERIFY(answers.asked().isEmpty());

    // The folder does not exist, so the save has to fail with a message naming the path and must
    // leave no file.
    answer = folder.filePath(QStringLiteral("missing/") + name);
    QVERIFY(pickFromContextMenu(chart->viewport(), QStringLiteral("Save chart as PNG/SVG...")));
    QVERIFY2(answers.lastMessage().startsWith(
                 QStringLiteral("The chart could not be saved:\n%1\n").arg(answer)),
             qPrintable(answers.lastMessage()));
    QVERIFY(!QFile::exists(answer));
}

void TestStatisticsPage::chartToggleIsRemembered()
{
    m_screen->file.exec(DailyInputFixture());
    // Without a stored value the chart starts out visible, whatever an earlier run has saved.
    Workspace::remove(QStringLiteral("StatsChart"));
    // Builds the screen by its number, as a new one is needed twice. The cast is not checked, so
    // number 10 must stay the screen that is a CFrmCashManGen.
    auto open = [this] {
        std::unique_ptr<QWidget> screen(CreateScreen(10, m_screen->host));
        screen->resize(1000, 600);
        screen->show();
        auto *daily = static_cast<CFrmCashManGen *>(screen.get());
        daily->startView(0);
        daily->tabs()->setCurrentIndex(1);
        return screen;
    };
    auto statistics = [](const std::unique_ptr<QWidget> &screen) {
        return static_cast<CFrmCashManGen *>(screen.get())->statistics();
    };
    {
        // The screen is destroyed at the end of this block, so the second one can know the choice
        // only from the stored value.
        const auto screen = open();
        CFrmCashManTotals *page = statistics(screen);
        QVERIFY(page->chart()->isVisible());
        const int shownWidth = page->tree()->width();
        QApplication::setActiveWindow(screen.get());
        // A mnemonic works only in the active window, so the test waits until it is.
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        // Alt+H comes from the "&h" in the label "Show c&hart".
        QTest::keyClick(page, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(!page->chartToggle()->isChecked()); // a mnemonic clicks after a moment
        QVERIFY(!page->chart()->isVisible());
        // The tree takes over the room the chart gave up.
        QVERIFY(page->tree()->width() > shownWidth);
    }
    QCOMPARE(Workspace::value(QStringLiteral("StatsChart")).toInt(), 0);
    {
        const auto screen = open();
        CFrmCashManTotals *page = statistics(screen);
        QVERIFY(!page->chartToggle()->isChecked());
        QVERIFY(!page->chart()->isVisible());
        // Shown again, it draws what was computed while it was hidden.
        QTest::mouseClick(page->chartToggle(), Qt::LeftButton);
        QVERIFY(page->chart()->isVisible());
        QCOMPARE(chartLines(page->chart()).first(), QStringLiteral("Total"));
        // One bar for each account directly below Total: Expenses, Assets, Salary and Assets2.
        QCOMPARE(page->chart()->barSet()->count(), 4);
    }
    QCOMPARE(Workspace::value(QStringLiteral("StatsChart")).toInt(), 1);
}

// An operation on the deepest of 100,000 accounts one below the other: the page shows the whole
// chain, open down to its first 1,000 levels, and goes again with the screen.
void TestStatisticsPage::chainOf100000LevelsFillsTheTree()
{
    constexpr int kDepth = 100000;
    // The recursive query counts from 1 to 100,000 and gives account i the parent i - 1. Account 1
    // gets parent 0, which puts it at the top, and each later one hangs below the one before it.
    // The single operation names the deepest account, so its amount has to travel up through every
    // level.
    m_screen->file.exec(
        {"INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) VALUES (1, 'Euro', 0, 1)",
         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < %1) INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) "
                        "SELECT i, i - 1, 2, 'A' || i, 1 FROM n")
             .arg(kDepth),
         QStringLiteral("INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE) VALUES "
                        "(1, '2009-03-05 10:00', 4, %1, 0, 5)")
             .arg(kDepth)});
    m_screen->open();
    QTreeWidgetItem *item = page().tree()->topLevelItem(0);
    int depth = 0;
    // Follows the only child from Total down to the item that has none. Each step is one account,
    // so the count at the end equals the depth; a gap or a second branch would stop the walk
    // early.
    for (; item->childCount() == 1; item = item->child(0)) {
        // Total is depth 0, so the items from 0 to 999 are open and those from 1,000 on are
        // closed.
        QCOMPARE(item->isExpanded(), depth < 1000);
        ++depth;
    }
    QCOMPARE(depth, kDepth);
    QCOMPARE(item->text(0), QStringLiteral("A%1").arg(kDepth));
    QCOMPARE(item->text(1), QStringLiteral("5.00"));
    // A QTreeWidgetItem deletes its children from its destructor, so taking down this chain nests
    // 100,000 calls. Doing it here makes a stack that is too small show up in this test.
    m_screen.reset();
}

QTEST_MAIN(TestStatisticsPage)
#include "test_statisticspage.moc"
