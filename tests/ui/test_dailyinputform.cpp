/*
 * Exercises the "Data view" tab and its editor: adding, changing and deleting records, the checks
 * on OK, filtering, sorting, printing, keys and colours. Most tests call openView(), which loads
 * five known records and opens the screen, then act through inEditor() or directly on the grid and
 * filters. Results are compared in three places: the DAILYINPUT table, the grid cells and the row
 * count given to the host. The clock, the separators and the look are fixed before each test, so
 * dates and amounts can be compared as exact text. Slots ending in _data supply the rows for the
 * test of the same name.
 */
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "dailyinputfixture.h"
#include "data/appvalues.h"
#include "data/clock.h"
#include "fakeformhost.h"
#include "finance/dailyinputcells.h"
#include "finance/ui/dailyinputpanel.h"
#include "finance/ui/firststartguide.h"
#include "finance/ui/frmcashmanager.h"
#include "finance/ui/frmcashmanagerdata.h"
#include "finance/ui/frmcashmancurrency.h"
#include "finance/ui/frmcashmangen.h"
#include "finance/ui/frmcashmansingleop.h"
#include "finance/ui/frmcashmantotals.h"
#include "messageboxanswers.h"
#include "screentest.h"
#include "shell/amountfield.h"
#include "shell/datefield.h"
#include "shell/printpreview.h"
#include "shell/treepicker.h"

namespace {

// The fixture uses IDs 1 to 5, so the first record added gets 6. The expected strings in the tests
// list the values in this column order, separated by bars.
constexpr char kNewRecord[] = "SELECT OPERTYPE, ACCFROM, ACCTO, VALUE, CUR_EXCHANGE, "
                              "CUR_COMISSION, OBSERVATIONS, DATE, OPERID FROM DAILYINPUT "
                              "WHERE ID = 6";

// What a test types into the editor: the type's index, the accounts (0 leaves a picker empty),
// the texts of the amount edits ("-" leaves one as it is) and of the date field.
struct EditorInput
{
    // 0 is a transaction, 1 a currency exchange, 2 a stock operation, 3 an investment and 4 a
    // single account operation.
    int type = 0;
    int from = 0;
    int to = 0; // the kind's index on the single-account panel
    QString value = QStringLiteral("-");
    QString rate = QStringLiteral("-");
    QString commission = QStringLiteral("-");
    // Unlike the other texts this one has no "leave it" mark: it is always written to the editor,
    // empty unless the test sets it.
    QString observations;
    // The dash keeps the date the editor proposes, while an empty text clears the field and so
    // brings up the check for a missing date.
    QString date = QStringLiteral("-");
};

// Searches the shown panel alone, because the panels use the same field names, such as "value".
// The panel is asked for at each call, so the type has to be chosen before a field is looked up.
template <class Widget> Widget *panelField(CFrmCashManagerData &editor, const char *name)
{
    return field<Widget>(*editor.shownPanel(), name);
}

void typeAmount(CAmountField *amount, const QString &text)
{
    if (text == QLatin1String("-"))
        return;
    // Leaves only the currency prefix, such as "USD ", and the keys then land behind it. Clearing
    // the field completely would lose the prefix that belongs to its text.
    amount->setText(amount->prefix());
    QTest::keyClicks(amount, text);
}

// The order matters. The type decides which panel the later lookups search, and the accounts come
// before the amounts because picking them can overwrite the rate with a suggestion. A rate typed
// earlier would be lost.
void fillEditor(CFrmCashManagerData &editor, const EditorInput &input)
{
    editor.typeList()->setCurrentIndex(input.type);
    const bool single = input.type == 4;
    if (input.from)
        panelField<CTreePicker>(editor, single ? "account" : "from")->selectItemById(input.from);
    // On the single-account panel 0 is a real choice, the first kind, so it is always set. On the
    // other panels 0 means that the picker stays empty.
    if (single)
        panelField<QComboBox>(editor, "kind")->setCurrentIndex(input.to);
    else if (input.to)
        panelField<CTreePicker>(editor, "to")->selectItemById(input.to);
    typeAmount(panelField<CAmountField>(editor, "value"), input.value);
    // Only the exchange panel, shared by types 1 to 3, has a rate and a commission.
    if (input.type >= 1 && input.type <= 3) {
        typeAmount(panelField<CAmountField>(editor, "rate"), input.rate);
        typeAmount(panelField<CAmountField>(editor, "commission"), input.commission);
    }
    panelField<QPlainTextEdit>(editor, "observations")->setPlainText(input.observations);
    if (input.date != QLatin1String("-"))
        editor.dateField()->setText(input.date);
}

// The name of the control that has the focus, or of the named control it belongs to.
QString focusName(const QWidget &dialog)
{
    // The focus may sit on an inner part of a control, such as the text inside a tree picker.
    // Climbing from there to the first usable name gives "from" or "to" instead of "pickerText".
    // The result is empty if nothing has the focus or the climb reaches the dialog.
    for (const QWidget *w = dialog.focusWidget(); w && w != &dialog; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && w->objectName() != QLatin1String("pickerText"))
            return w->objectName();
    }
    return QString();
}

} // namespace

// Lets EditorInput travel in a QVariant, which the test data columns and QFETCH need. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(EditorInput)

// The "Data view" tab and the daily input editor, driven through their widgets on a data file
// that is read back after each step.
class TestDailyInputForm : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startShowsEveryRecord();
    void emptyFileShowsNothing();
    // Qt Test calls the _data slot first and then runs the test once for each of its rows, with
    // init() and cleanup() around every run. Each row therefore starts on a new file.
    void editorSavesEachType_data();
    void editorSavesEachType();
    void editorChecksInOrder_data();
    void editorChecksInOrder();
    void typeChoosesPanelAndWindow_data();
    void typeChoosesPanelAndWindow();
    void exchangePanelSuggestsTheRate_data();
    void exchangePanelSuggestsTheRate();
    void modifyKeepsTheIdAndSetsOperId();
    void unknownKindIsKeptUnlessPicked_data();
    void unknownKindIsKeptUnlessPicked();
    void cancelWritesNothing();
    void filters_data();
    void filters();
    void newRowTheFilterRejectsStaysHidden();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void printAndBack();
    void printedPagesNameTheFiltersAndKeepTheOrder();
    void keysOnTheGrid();
    void headerSortsTheViewOnly();
    void restyleAndBackground();

  private:
    CFrmCashManager &openView();
    QPushButton *button(const char *name) { return field<QPushButton>(*view(), name); }
    CFrmCashManager *view() { return m_screen->form->dataView(); }
    // Opens the editor with "&Add" (or "&Modify" on the focus row) and runs `work` in it.
    void inEditor(const char *command, std::function<void(CFrmCashManagerData &)> work);

    // Owns the form, the data file and the host of the running test; init() creates it and
    // cleanup() destroys it.
    std::unique_ptr<ScreenFixture<CFrmCashManGen>> m_screen;
};

void TestDailyInputForm::init()
{
    App().applicationLook = 215;
    App().decimalSeparator = u'.';
    App().thousandsSeparator = u',';
    // New records take their date from this clock, which is why 2010-01-02 03:04 turns up in the
    // editor, in the stored rows and on the printed page.
    Clock::setFixedNow(QDateTime(QDate(2010, 1, 2), QTime(3, 4)));
    m_screen = std::make_unique<ScreenFixture<CFrmCashManGen>>();
}

void TestDailyInputForm::cleanup()
{
    // The screen goes first, so it lives its whole life under the fixed time, and the null date
    // then replaces that time.
    m_screen.reset();
    Clock::setFixedNow(QDateTime());
}

CFrmCashManager &TestDailyInputForm::openView()
{
    // The records must be in the file before the screen opens, because opening loads them. A test
    // that needs another row inserts it before calling this function.
    m_screen->file.exec(DailyInputFixture());
    m_screen->open();
    return *view();
}

void TestDailyInputForm::inEditor(const char *command,
                                  std::function<void(CFrmCashManagerData &)> work)
{
    // The work is registered before the click that opens the dialog. By the time this function
    // returns the work has run, so it may capture the caller's locals by reference.
    whenDialogOpens<CFrmCashManagerData>(work);
    QTest::mouseClick(button(command), Qt::LeftButton);
}

void TestDailyInputForm::startShowsEveryRecord()
{
    CFrmCashManager &form = openView();
    QCOMPARE(m_screen->form->tabs()->currentWidget(), &form);
    QCOMPARE(m_screen->host.rowCounts.last(), 5);
    QCOMPARE(m_screen->host.processingShown > 0, true);
    const CGridModel *grid = form.gridView()->grid();
    QStringList headers;
    // Row 0 of the grid holds the column titles.
    for (int column = 0; column < grid->columnCount(); ++column)
        headers << grid->cellText(0, column);
    QCOMPARE(headers,
             QStringList({"Id", "Date", "Type", "From", "To / Oper", "Value", "Observations"}));
    // Amounts show two decimals and are padded with spaces to ten characters. Accounts appear with
    // their whole path, joined by backslashes.
    QCOMPARE(grid->rowCells(1), QStringList({"1", "2009-03-05 00:00", "Transaction", "Assets\\Cash",
                                             "Expenses\\Food", "  1,234.50", "Monthly RENT"}));
    // A single account operation has no second account, so the "To / Oper" column shows the kind
    // of operation.
    QCOMPARE(grid->rowCells(2),
             QStringList({"2", "2009-03-05 08:15", "Single account operation", "Assets\\Pounds",
                          "Correction Negative", "      5.00", ""}));
    QCOMPARE(grid->data(grid->index(0, 5), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    // The ID column is hidden from the user but stays in the cells, so the tests can still read
    // IDs from column 0.
    QVERIFY(form.gridView()->isColumnHidden(0));
    QCOMPARE(form.gridView()->focusRow(), 1);
    for (const char *name : {"add", "modify", "delete", "print"})
        QVERIFY(button(name)->isVisible());
    QCOMPARE(form.currencyFilter()->currentText(), QStringLiteral("All"));
    QCOMPARE(form.currencyFilter()->count(), 4);
    QCOMPARE(form.operationFilter()->itemText(5), QStringLiteral("Single account operation"));
    // "All" carries -1 because 0 is already the type of a transaction. The list is therefore one
    // ahead of the types: item 5 is type 4.
    QCOMPARE(form.operationFilter()->itemData(0).toInt(), -1);
    QVERIFY(form.accountFilter()->text().isEmpty());
    QVERIFY(form.findChild<CFirstStartGuide *>()->isHidden());
}

void TestDailyInputForm::emptyFileShowsNothing()
{
    // Opens without the fixture, so there are no records, currencies or accounts at all.
    m_screen->open();
    QCOMPARE(m_screen->host.rowCounts.last(), 0);
    for (const char *name : {"modify", "delete", "print"})
        QVERIFY(button(name)->isHidden());
    QVERIFY(button("add")->isVisible());
    // A new file is guided to its currency and accounts; each step builds the screen anew.
    auto *guide = view()->findChild<CFirstStartGuide *>();
    // The pointer is tested first, and a failed QVERIFY leaves the test, so the click below never
    // sees a null guide.
    QVERIFY(guide && guide->isVisible());
    QTest::mouseClick(field<QPushButton>(*guide, "createBaseCurrency"), Qt::LeftButton);
    // The guide asks the host for one reload, and the currency is already in the table by then.
    QCOMPARE(m_screen->host.reloads, 1);
    QCOMPARE(storedRows("SELECT COUNT(*) FROM CURRENCIES"), QStringLiteral("1"));
}

void TestDailyInputForm::editorSavesEachType_data()
{
    QTest::addColumn<EditorInput>("input");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("cells");

    // A negative amount is allowed, although 0 is refused in editorChecksInOrder(). The quotes,
    // the semicolon and the line break in the observations must come back unchanged from the table
    // and the grid.
    EditorInput transfer{0, 2, 6, "-25"};
    transfer.observations = "O'Brien; \"tea\"\nsecond line";
    QTest::newRow("transaction, a negative value")
        << transfer << "0|2|6|-25.0|0.0|0.0|O'Brien; \"tea\"\nsecond line|2010-01-02 03:04|0"
        << QStringList{"6",
                       "2010-01-02 03:04",
                       "Transaction",
                       "Assets\\Cash",
                       "Expenses\\Food",
                       "    -25.00",
                       "O'Brien; \"tea\"\nsecond line"};
    // The rate the panel suggests is kept when the user types none.
    EditorInput exchange{1, 3, 4, "50", "-", "2"};
    // Pounds have the factor 1.2 and dollars 2, so the rate is 2 / 1.2 = 1.66667. The commission
    // of 2 is typed and the rate is left alone.
    QTest::newRow("currency exchange with the suggested rate")
        << exchange << "1|3|4|50.0|1.66667|2.0||2010-01-02 03:04|0"
        << QStringList{"6",
                       "2010-01-02 03:04",
                       "Currency exchange",
                       "Assets\\Pounds",
                       "Assets\\Dollars",
                       "     50.00",
                       ""};
    // Here the rate is typed, after the accounts, and so replaces any suggestion. The typed date
    // also replaces the one from the clock.
    EditorInput stock{2, 2, 4, "3", "150.25", "1.5"};
    stock.date = "2009-12-31 23:59";
    QTest::newRow("stock operation on another date")
        << stock << "2|2|4|3.0|150.25|1.5||2009-12-31 23:59|0" << QStringList{"6",
                                                                              "2009-12-31 23:59",
                                                                              "Stock operation",
                                                                              "Assets\\Cash",
                                                                              "Assets\\Dollars",
                                                                              "      3.00",
                                                                              ""};
    // Everything but the type keeps its default. The exchange panel does not insist on accounts or
    // amounts, so zeros are stored and the account cells stay empty.
    QTest::newRow("investment with no accounts and no value")
        << EditorInput{3} << "3|0|0|0.0|0.0|0.0||2010-01-02 03:04|0"
        << QStringList{"6", "2010-01-02 03:04", "Investment", "", "", "      0.00", ""};
    // The 3 is the index of a kind and not an account. It is stored in ACCTO and shown as
    // "Earnings".
    QTest::newRow("single account operation")
        << EditorInput{4, 2, 3, "12"} << "4|2|3|12.0|0.0|0.0||2010-01-02 03:04|0"
        << QStringList{"6",
                       "2010-01-02 03:04",
                       "Single account operation",
                       "Assets\\Cash",
                       "Earnings",
                       "     12.00",
                       ""};
}

void TestDailyInputForm::editorSavesEachType()
{
    QFETCH(EditorInput, input);
    QFETCH(QString, stored);
    QFETCH(QStringList, cells);
    CFrmCashManager &form = openView();
    MessageBoxAnswers answers;
    // Before anything is typed, the editor must offer a transaction dated with the fixed clock.
    inEditor("add", [&input](CFrmCashManagerData &editor) {
        QCOMPARE(editor.windowTitle(), QStringLiteral("Daily Input Information"));
        QCOMPARE(editor.typeList()->currentText(), QStringLiteral("Transaction"));
        QCOMPARE(editor.dateField()->text(), QStringLiteral("2010-01-02 03:04"));
        fillEditor(editor, input);
        clickButton(editor, "ok");
    });
    QVERIFY(answers.asked().isEmpty());
    QCOMPARE(storedRows(kNewRecord), stored);
    QCOMPARE(form.gridView()->grid()->rowCells(6), cells);
    QCOMPARE(m_screen->host.rowCounts.last(), 6);
    // The added record is selected; it stands last, on row 6.
    QCOMPARE(form.gridView()->focusRow(), 6);
}

// Several inputs fail more than one check on purpose, and the message that appears shows which
// check runs first. The focus column names the control the user is sent to.
void TestDailyInputForm::editorChecksInOrder_data()
{
    QTest::addColumn<EditorInput>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("transfer: the From account first, the date not yet")
        << EditorInput{0, 0, 0, "5", "-", "-", "", ""} << "The account from is missing"
        << "from";
    QTest::newRow("transfer: the To account")
        << EditorInput{0, 2, 0, "5"} << "The account to is missing"
        << "to";
    // A typed 0 counts as no value, just like a field left alone.
    QTest::newRow("transfer: a value of 0") << EditorInput{0, 2, 6, "0"} << "The value is missing"
                                            << "value";
    // The panel is complete and only the date is empty. Together with the first row, where both
    // are wrong, this shows that the panel is checked before the date.
    QTest::newRow("transfer: the date after the panel")
        << EditorInput{0, 2, 6, "5", "-", "-", "", ""} << "The date is missing"
        << "date";
    // 30 February cannot be read as a date and gives the same message as an empty field.
    QTest::newRow("transfer: an impossible date")
        << EditorInput{0, 2, 6, "5", "-", "-", "", "2009-02-30 10:00"} << "The date is missing"
        << "date";
    QTest::newRow("single account: the account")
        << EditorInput{4, 0, 0, "5"} << "The account is missing"
        << "account";
    QTest::newRow("single account: the value") << EditorInput{4, 2, 0} << "The value is missing"
                                               << "value";
    // No account, no value, and the date is still the only complaint, so the exchange panel itself
    // refuses nothing here.
    QTest::newRow("exchange: only the date")
        << EditorInput{1, 0, 0, "-", "-", "-", "", ""} << "The date is missing"
        << "date";
}

void TestDailyInputForm::editorChecksInOrder()
{
    QFETCH(EditorInput, input);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    openView();
    MessageBoxAnswers answers;
    // Starts as false, so the test also fails if the editor never opened and the work below never
    // ran.
    bool stayedOpen = false;
    QString focused;
    inEditor("add", [&](CFrmCashManagerData &editor) {
        // The dialog is made active so that the focus set by the failed check really arrives.
        QApplication::setActiveWindow(&editor);
        fillEditor(editor, input);
        clickButton(editor, "ok");
        // Read while the dialog still exists; the comparisons follow after inEditor() has
        // returned.
        stayedOpen = editor.isVisible();
        focused = focusName(editor);
    });
    QVERIFY(stayedOpen);
    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.lastMessage(), message);
    QCOMPARE(answers.asked()[0].caption, QStringLiteral("Ledgora"));
    QCOMPARE(focused, focus);
    // A refused record reaches neither the table nor the grid, so both still have five.
    QCOMPARE(storedRows("SELECT COUNT(*) FROM DAILYINPUT"), QStringLiteral("5"));
    QCOMPARE(view()->gridView()->grid()->dataRowCount(), 5);
}

void TestDailyInputForm::typeChoosesPanelAndWindow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("height");
    // The columns are the type's index, the object name of its panel and the window height. Three
    // types share the exchange panel, whose extra fields make the window 75 pixels taller.
    QTest::newRow("Transaction") << 0 << "transferPanel" << 365;
    QTest::newRow("Currency exchange") << 1 << "exchangePanel" << 440;
    QTest::newRow("Stock operation") << 2 << "exchangePanel" << 440;
    QTest::newRow("Investment") << 3 << "exchangePanel" << 440;
    QTest::newRow("Single account operation") << 4 << "singleAccountPanel" << 365;
}

void TestDailyInputForm::typeChoosesPanelAndWindow()
{
    QFETCH(int, type);
    QFETCH(QString, panel);
    QFETCH(int, height);
    openView();
    // The heights are the window's, its frame included.
    inEditor("add", [&](CFrmCashManagerData &editor) {
        // Lets the window be shown and get its frame before anything is measured.
        QApplication::processEvents();
        QCOMPARE(editor.frameGeometry().height(), 365);
        QVERIFY(editor.shownPanel()->isVisible());
        // Position and width are noted before the type changes, because only the height may change
        // with it.
        const QPoint at = editor.pos();
        const int width = editor.width();
        editor.typeList()->setCurrentIndex(type);
        QCOMPARE(editor.shownPanel()->objectName(), panel);
        int shown = 0;
        // Counts the visible panels, so an old panel left showing beneath the new one is noticed.
        for (auto *each : editor.findChildren<CDailyInputPanel *>())
            shown += each->isVisible() ? 1 : 0;
        QCOMPARE(shown, 1);
        QCOMPARE(editor.shownPanel()->pos(), QPoint(0, 55));
        QCOMPARE(editor.frameGeometry().height(), height);
        QCOMPARE(editor.width(), width);
        QCOMPARE(editor.pos(), at);
        // The buttons keep their distance from the bottom: at a height of 365 they are at 285, at
        // 440 they are at 360.
        QCOMPARE(editor.okButton()->pos(), QPoint(85, height - 80));
        QCOMPARE(editor.cancelButton()->pos(), QPoint(183, height - 80));
        QVERIFY(editor.okButton()->isDefault());
    });
}

void TestDailyInputForm::exchangePanelSuggestsTheRate_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("counterValue"); // for a value of 50
    // The suggested rate is the factor of the To currency divided by that of the From currency, 2
    // / 1.2 = 1.66667. The counter value is the amount times the rate, 50 * 1.66667 = 83.33, in
    // the From currency.
    QTest::newRow("factors 1.2 and 2") << 3 << 4 << " Desde POUND hacia DOLLAR"
                                       << "1.66667"
                                       << "GBP 83.33";
    // The base counts as 1, so the rate is 2 / 1 and 50 dollars make 100 euros.
    QTest::newRow("From held in the base currency") << 8 << 4 << " Desde BASE CURRENCY hacia DOLLAR"
                                                    << "2.00000"
                                                    << "EUR 100.00";
    // With no worth on the From side there is nothing to divide by, so the typed 7 stays and gives
    // 50 * 7 = 350. The currency name and the prefix are empty, which explains the double space
    // and the leading one.
    QTest::newRow("From worth nothing: the rate is kept") << 9 << 4 << " Desde  hacia DOLLAR"
                                                          << "7"
                                                          << " 350.00";
}

void TestDailyInputForm::exchangePanelSuggestsTheRate()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, direction);
    QFETCH(QString, rate);
    QFETCH(QString, counterValue);
    openView();
    inEditor("add", [&](CFrmCashManagerData &editor) {
        editor.typeList()->setCurrentIndex(1);
        auto *panel = qobject_cast<CFrmCashManCurrency *>(editor.shownPanel());
        auto *rateEdit = field<CAmountField>(*panel, "rate");
        auto *value = field<CAmountField>(*panel, "value");
        QCOMPARE(field<CAmountField>(*panel, "commission")->prefix(), QStringLiteral("EUR "));
        // The 7 is typed before any account is picked, so the last check can tell a suggested rate
        // from one left as it was.
        QTest::keyClicks(rateEdit, QStringLiteral("7"));
        // The To account gives the value its currency as soon as it is picked, before there is a
        // From account.
        field<CTreePicker>(*panel, "to")->selectItemById(to);
        QCOMPARE(value->prefix(), QStringLiteral("USD "));
        // With both accounts known, the direction and the rate are worked out.
        field<CTreePicker>(*panel, "from")->selectItemById(from);
        QCOMPARE(panel->directionText()->text(), direction);
        QCOMPARE(rateEdit->text(), rate);
        QTest::keyClicks(value, QStringLiteral("50"));
        QCOMPARE(panel->counterValueText()->text(), counterValue);
    });
}

void TestDailyInputForm::modifyKeepsTheIdAndSetsOperId()
{
    CFrmCashManager &form = openView();
    // Row 3 is an exchange from pounds to dollars, the same pair whose suggested rate would be
    // 1.66667.
    form.gridView()->selectGridRow(3);
    inEditor("modify", [](CFrmCashManagerData &editor) {
        QCOMPARE(editor.typeList()->currentText(), QStringLiteral("Currency exchange"));
        QCOMPARE(editor.dateField()->text(), QStringLiteral("2009-03-04 23:59"));
        QCOMPARE(editor.shownPanel()->objectName(), QStringLiteral("exchangePanel"));
        QCOMPARE(panelField<CTreePicker>(editor, "from")->text(), QStringLiteral("Pounds"));
        QCOMPARE(panelField<CTreePicker>(editor, "to")->text(), QStringLiteral("Dollars"));
        // The stored rate replaces the one the accounts suggest.
        QCOMPARE(panelField<CAmountField>(editor, "rate")->text(), QStringLiteral("1.5000000"));
        // The editor shows stored amounts with seven decimals, while the counter value has two: 10
        // * 1.5 = 15.00.
        QCOMPARE(panelField<CAmountField>(editor, "value")->text(),
                 QStringLiteral("USD 10.0000000"));
        QCOMPARE(panelField<CAmountField>(editor, "commission")->text(),
                 QStringLiteral("EUR 1.0000000"));
        QCOMPARE(panelField<QLabel>(editor, "counterValue")->text(), QStringLiteral("GBP 15.00"));
        // Only the value is changed. The rate, the commission, the text and the date must be saved
        // as they were.
        typeAmount(panelField<CAmountField>(editor, "value"), QStringLiteral("20"));
        clickButton(editor, "ok");
    });
    // A changed record gets its own ID as OPERID, where a newly added one has 0.
    QCOMPARE(storedRows("SELECT ID, OPERID, OPERTYPE, ACCFROM, ACCTO, VALUE, CUR_EXCHANGE, "
                        "CUR_COMISSION, OBSERVATIONS, DATE FROM DAILYINPUT WHERE ID = 3"),
             QStringLiteral("3|3|1|3|4|20.0|1.5|1.0|x|2009-03-04 23:59"));
    QCOMPARE(storedRows("SELECT COUNT(*) FROM DAILYINPUT"), QStringLiteral("5"));
    QCOMPARE(form.gridView()->grid()->cellText(3, 5), QStringLiteral("     20.00"));
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 5);
}

void TestDailyInputForm::unknownKindIsKeptUnlessPicked_data()
{
    // The stored kind is 7, which the list does not have. The editor must not change it to 0 just
    // because the list shows its first entry.
    QTest::addColumn<int>("picked"); // the kind's index picked by the user, -1 for none
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain OK keeps the kind") << -1 << "7";
    QTest::newRow("a kind picked is saved") << 0 << "0";
}

void TestDailyInputForm::unknownKindIsKeptUnlessPicked()
{
    QFETCH(int, picked);
    QFETCH(QString, stored);
    // Here ACCTO holds the kind and not an account, as OPERTYPE is 4. The row is written before
    // the fixture's five, yet it appears on grid row 6.
    m_screen->file.exec({"INSERT INTO DAILYINPUT (ID, DATE, ACCFROM, ACCTO, OPERTYPE, VALUE) "
                         "VALUES (7, '2009-05-01 10:00', 2, 7, 4, 3)"});
    CFrmCashManager &form = openView();
    form.gridView()->selectGridRow(6);
    inEditor("modify", [picked](CFrmCashManagerData &editor) {
        auto *kind = qobject_cast<CFrmCashManSingleOp *>(editor.shownPanel())->kindList();
        QCOMPARE(kind->currentText(), QStringLiteral("Initial"));
        if (picked >= 0) {
            QApplication::setActiveWindow(&editor);
            kind->setFocus();
            // Down and Up go to the next kind and back to the first. The index ends where it
            // began, so only the act of picking separates this case from a plain OK, and it must
            // save 0 instead of 7.
            QTest::keyClick(kind, Qt::Key_Down);
            QTest::keyClick(kind, Qt::Key_Up);
            QCOMPARE(kind->currentIndex(), picked);
        }
        clickButton(editor, "ok");
    });
    QCOMPARE(storedRows("SELECT ACCTO FROM DAILYINPUT WHERE ID = 7"), stored);
}

void TestDailyInputForm::cancelWritesNothing()
{
    CFrmCashManager &form = openView();
    // Keeps the whole table as text, so a change in any column or row is noticed.
    const QString before = storedRows("SELECT * FROM DAILYINPUT");
    form.gridView()->selectGridRow(1);
    inEditor("modify", [](CFrmCashManagerData &editor) {
        // Changes a field before cancelling, since a cancel without changes would prove little.
        // The same goes for the added record below.
        typeAmount(panelField<CAmountField>(editor, "value"), QStringLiteral("99"));
        clickButton(editor, "cancel");
    });
    inEditor("add", [](CFrmCashManagerData &editor) {
        fillEditor(editor, {0, 2, 6, "5"});
        clickButton(editor, "cancel");
    });
    QCOMPARE(storedRows("SELECT * FROM DAILYINPUT"), before);
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 5);
    QCOMPARE(form.gridView()->grid()->cellText(1, 5), QStringLiteral("  1,234.50"));
    QCOMPARE(m_screen->host.rowCounts.last(), 5);
}

// Each row sets some of the filters and leaves the rest open: 0 for no account, -1 for "All" in
// either list, and empty text for the search and the dates. The last column lists the IDs that
// must remain.
void TestDailyInputForm::filters_data()
{
    QTest::addColumn<int>("account"); // 0: the picker left empty
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("currency"); // the list's item value
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing") << 0 << "" << -1 << ""
                             << "" << -1 << "1,2,3,4,5";
    QTest::newRow("account and the accounts below it") << 1 << "" << -1 << ""
                                                       << "" << -1 << "1,2,3,4,5";
    // Record 5 appears both for this account and for account 10 below, so a record passes when
    // either of its two accounts matches.
    QTest::newRow("account Cash") << 2 << "" << -1 << ""
                                  << "" << -1 << "1,4,5";
    QTest::newRow("Assets2 is not below Assets") << 10 << "" << -1 << ""
                                                 << "" << -1 << "5";
    QTest::newRow("search in the observations, any case") << 0 << "rent" << -1 << ""
                                                          << "" << -1 << "1";
    QTest::newRow("search in a path") << 0 << "dollars" << -1 << ""
                                      << "" << -1 << "3";
    QTest::newRow("currency of either account") << 0 << "" << 2 << ""
                                                << "" << -1 << "2,3";
    QTest::newRow("currency of the To account") << 0 << "" << 3 << ""
                                                << "" << -1 << "3";
    // Record 1 is dated exactly 2009-03-05 00:00 and is included. Record 3, one minute earlier, is
    // not.
    QTest::newRow("from: that day at 00:00 and later") << 0 << "" << -1 << "2009-03-05"
                                                       << "" << -1 << "1,2,4,5";
    // The limit is the start of the named day. Record 1 at 00:00 passes and record 2 at 08:15 on
    // the same day does not.
    QTest::newRow("to: that day at 00:00, not 08:15") << 0 << "" << -1 << ""
                                                      << "2009-03-05" << -1 << "1,3";
    // A date that cannot be read counts as no limit, so a half-typed date does not empty the list.
    QTest::newRow("an impossible date filters nothing") << 0 << "" << -1 << ""
                                                        << "2009-02-30" << -1 << "1,2,3,4,5";
    QTest::newRow("operation type") << 0 << "" << -1 << ""
                                    << "" << 4 << "2";
    // The filters add up: a record must pass each of them, and here only record 4 does.
    QTest::newRow("all together") << 2 << "pay" << 1 << "2009-03-06"
                                  << "2009-03-07" << 0 << "4";
    QTest::newRow("nothing passes") << 2 << "" << 3 << ""
                                    << "" << -1 << "";
}

void TestDailyInputForm::filters()
{
    QFETCH(int, account);
    QFETCH(QString, search);
    QFETCH(int, currency);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, operation);
    QFETCH(QString, shown);
    CFrmCashManager &form = openView();
    if (account)
        form.accountFilter()->selectItemById(account);
    QTest::keyClicks(form.searchField(), search);
    // The lists are set by the value their items carry, so the test does not depend on the order
    // of the entries.
    form.currencyFilter()->setCurrentIndex(form.currencyFilter()->findData(currency));
    form.fromFilter()->setText(from);
    form.toFilter()->setText(to);
    form.operationFilter()->setCurrentIndex(form.operationFilter()->findData(operation));

    QCOMPARE(shownIds(form.gridView()), shown);
    // Counts the IDs by their commas, so "1,4,5" gives 3. An empty text has no comma either and
    // would count as 1, hence the separate case.
    const int count = shown.isEmpty() ? 0 : int(shown.count(u',')) + 1;
    QCOMPARE(m_screen->host.rowCounts.last(), count);
    // There is a selected row exactly when at least one row is shown, and the commands that need a
    // record are hidden otherwise.
    QCOMPARE(form.gridView()->focusRow() > 0, count > 0);
    for (const char *name : {"modify", "delete", "print"})
        QCOMPARE(button(name)->isHidden(), count == 0);
    QCOMPARE(form.filterAccount(), account);
}

void TestDailyInputForm::newRowTheFilterRejectsStaysHidden()
{
    CFrmCashManager &form = openView();
    // Type 4 leaves record 2 alone. The record added next is a transaction, which this filter
    // rejects.
    form.operationFilter()->setCurrentIndex(form.operationFilter()->findData(4));
    QCOMPARE(m_screen->host.rowCounts.last(), 1);
    inEditor("add", [](CFrmCashManagerData &editor) {
        fillEditor(editor, {0, 2, 6, "5"});
        clickButton(editor, "ok");
    });
    QCOMPARE(storedRows("SELECT OPERTYPE FROM DAILYINPUT WHERE ID = 6"), QStringLiteral("0"));
    // The hidden record is in the grid already, so taking the filter away is enough to show it
    // without loading the file again.
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 6);
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("2"));
    QCOMPARE(m_screen->host.rowCounts.last(), 1);
    form.operationFilter()->setCurrentIndex(0);
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,3,4,5,6"));
}

void TestDailyInputForm::deleteAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("left");
    // Answer 2 refuses and answer 1 accepts.
    QTest::newRow("refused") << 2 << "1,2,3,4,5";
    QTest::newRow("accepted") << 1 << "1,2,4,5";
}

void TestDailyInputForm::deleteAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QString, left);
    CFrmCashManager &form = openView();
    form.gridView()->selectGridRow(3);
    MessageBoxAnswers answers({answer});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.asked()[0].message, QStringLiteral("Confirm delete of selected daily input?"));
    QCOMPARE(answers.asked()[0].caption, QStringLiteral("Confirm?"));
    QCOMPARE(answers.asked()[0].kind, 1);
    // Joins the IDs with commas, the same form shownIds() gives, so one expected text serves for
    // the table and the grid.
    QCOMPARE(storedRows("SELECT GROUP_CONCAT(ID) FROM DAILYINPUT"), left);
    QCOMPARE(shownIds(form.gridView()), left);
    QCOMPARE(m_screen->host.rowCounts.last(), int(left.count(u',')) + 1);
    // The rows after the deleted one still show their own records.
    QCOMPARE(form.gridView()->grid()->cellText(3, 0), answer == 1 ? "4" : "3");
}

void TestDailyInputForm::printAndBack()
{
    CFrmCashManager &form = openView();
    // Finds records 2 and 3 by the account "Pounds" in their paths. The preview must give this
    // filtered view back when it closes.
    form.searchField()->setText(QStringLiteral("pounds"));
    QCOMPARE(m_screen->host.rowCounts.last(), 2);
    QTest::mouseClick(button("print"), Qt::LeftButton);
    auto *preview = qobject_cast<CViewPrintPreview *>(m_screen->host.cover.data());
    QVERIFY(preview);
    QVERIFY(form.isHidden());
    QCOMPARE(preview->pageCount(), 1);
    preview->closePreview();
    QVERIFY(form.isVisible());
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("2,3"));
    QCOMPARE(m_screen->host.rowCounts.last(), 2);
}

void TestDailyInputForm::printedPagesNameTheFiltersAndKeepTheOrder()
{
    CFrmCashManager &form = openView();
    // The title has to be set before printing, because it becomes the first line of the page.
    m_screen->host.title = QStringLiteral("Daily input");
    form.accountFilter()->selectItemById(1);
    form.fromFilter()->setText(QStringLiteral("2009-03-05"));
    // The first click on a title sorts upwards and the second downwards, so two clicks put the
    // largest value on top.
    clickHeader(form.gridView(), DailyInputCells::Value);
    clickHeader(form.gridView(), DailyInputCells::Value);
    QTest::mouseClick(button("print"), Qt::LeftButton);
    auto *preview = qobject_cast<CViewPrintPreview *>(m_screen->host.cover.data());
    QVERIFY(preview);
    // The directory and the exported PDF in it are removed when the test ends, so the text is read
    // before that.
    QTemporaryDir dir;
    MessageBoxAnswers answers;
    const QString pdf = preview->exportPdfTo(dir.filePath(QStringLiteral("view")));
    preview->closePreview();

    QProcess tool;
    // The dash sends the text to standard output. The program must be installed: if it cannot
    // start, waitForFinished() returns false and the test fails.
    tool.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(tool.waitForFinished());
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    QVERIFY2(text.startsWith(QStringLiteral("Daily input\n")), qPrintable(text.left(300)));
    // The heading gives the time from the fixed clock and the name of the data file. The dot
    // between them is not ASCII, hence fromUtf8().
    QVERIFY(text.contains(QString::fromUtf8("2010-01-02 03:04 · test.db")));
    QVERIFY2(text.contains(QString::fromUtf8(
                 "Account: Assets · From 2009-03-05 · Sorted by Value, descending")),
             qPrintable(text.left(300)));
    // The rows of 1,234.50, 100, 40 and 5, by cells of theirs that no other row shows.
    qsizetype at = 0;
    for (const char *cell : {"Expenses\\Food", "Salary", "Assets2", "Correction"}) {
        // Each search starts where the last cell was found, so the cells must follow one another
        // in this order. A cell that is missing gives -1 and fails as well.
        const qsizetype next = text.indexOf(QLatin1String(cell), at);
        QVERIFY2(next > at, cell);
        at = next;
    }
}

void TestDailyInputForm::keysOnTheGrid()
{
    CFrmCashManager &form = openView();
    // Keyboard focus needs an active window, and hasFocus() at the end would otherwise be false.
    QApplication::setActiveWindow(m_screen->form.get());
    form.gridView()->selectGridRow(3);
    form.gridView()->setFocus();
    QString opened;
    // inEditor() cannot be used here, since it clicks a button and this editor has to open by the
    // Return key.
    whenDialogOpens<CFrmCashManagerData>(
        [&opened](CFrmCashManagerData &editor) { opened = editor.typeList()->currentText(); });
    QTest::keyClick(form.gridView(), Qt::Key_Return);
    QCOMPARE(opened, QStringLiteral("Currency exchange"));

    // The editor has been open in between, so the window, the row and the focus are set up again
    // before the next key.
    QApplication::setActiveWindow(m_screen->form.get());
    form.gridView()->selectGridRow(3);
    form.gridView()->setFocus();
    MessageBoxAnswers answers({2});
    // The key must ask the same question as the button. It is refused, so all five records stay.
    QTest::keyClick(form.gridView(), Qt::Key_Delete);
    QCOMPARE(answers.lastMessage(), QStringLiteral("Confirm delete of selected daily input?"));
    QCOMPARE(storedRows("SELECT COUNT(*) FROM DAILYINPUT"), QStringLiteral("5"));

    // Ctrl+F moves the focus from the grid to the search field.
    QTest::keyClick(form.gridView(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(form.searchField()->hasFocus());
}

void TestDailyInputForm::headerSortsTheViewOnly()
{
    CFrmCashManager &form = openView();
    CGridView *grid = form.gridView();
    clickHeader(grid, DailyInputCells::Value);
    clickHeader(grid, DailyInputCells::Value);
    // The order follows the amounts 1,234.50, 100, 40, 10 and 5, the largest first.
    QCOMPARE(viewIds(grid), QStringLiteral("1,4,5,3,2"));
    QCOMPARE(grid->focusRow(), 1);
    // The totals count the rows in the stored order, whatever the view shows.
    QList<int> counted;
    for (const DailyInputRecord *record : form.shownRecords())
        counted << record->ID;
    QCOMPARE(counted, QList<int>({1, 2, 3, 4, 5}));

    // Searching keeps the sorting: record 3 with 10 still comes before record 2 with 5.
    form.searchField()->setText(QStringLiteral("pounds"));
    QCOMPARE(viewIds(grid), QStringLiteral("3,2"));
    QCOMPARE(m_screen->host.rowCounts.last(), 2);
    form.searchField()->clear();

    // A new record takes its place in the sorted view and is selected as the last one stored.
    inEditor("add", [](CFrmCashManagerData &editor) {
        // A value of 7 belongs between 10 and 5, so record 6 appears before record 2 although it
        // was stored last.
        fillEditor(editor, {0, 2, 6, "7"});
        clickButton(editor, "ok");
    });
    QCOMPARE(viewIds(grid), QStringLiteral("1,4,5,3,6,2"));
    QCOMPARE(grid->focusId(), 6);
    // Grid rows keep the stored numbering while the view is sorted, so row 2 is record 2, even
    // though it is shown at the bottom.
    grid->selectGridRow(2);
    inEditor("modify", [](CFrmCashManagerData &editor) {
        typeAmount(panelField<CAmountField>(editor, "value"), QStringLiteral("2000"));
        clickButton(editor, "ok");
    });
    // With 2000 the record now has the largest value and moves to the top, and the selection moves
    // with it.
    QCOMPARE(viewIds(grid), QStringLiteral("2,1,4,5,3,6"));
    QCOMPARE(grid->focusId(), 2);

    // Clicking another title starts upwards again. Record 3, dated the evening before record 1,
    // comes first.
    clickHeader(grid, DailyInputCells::Date);
    QCOMPARE(viewIds(grid), QStringLiteral("3,1,2,4,5,6"));
    // Of these two clicks the first sorts downwards and the second ends the sorting, which brings
    // back the stored order.
    clickHeader(grid, DailyInputCells::Date);
    clickHeader(grid, DailyInputCells::Date);
    QCOMPARE(viewIds(grid), QStringLiteral("1,2,3,4,5,6"));
}

void TestDailyInputForm::restyleAndBackground()
{
    CFrmCashManager &form = openView();
    QCOMPARE(form.palette().color(QPalette::Window), QColor(227, 239, 255));
    // The new look takes effect when restyle() is called. The call goes to the outer form and has
    // to reach the data view and the statistics as well.
    App().applicationLook = 217;
    m_screen->form->restyle();
    QCOMPARE(form.palette().color(QPalette::Window), QColor(240, 241, 242));
    QCOMPARE(m_screen->form->statistics()->palette().color(QPalette::Window),
             QColor(240, 241, 242));
    const CGridModel *grid = form.gridView()->grid();
    // The background of the cells follows the look too, and the grid hands it out through the
    // model.
    QCOMPARE(grid->data(grid->index(1, 1), Qt::BackgroundRole).value<QColor>(),
             QColor(245, 245, 245));
    // An editor opened after the change must come up in the new colours, both the dialog and the
    // panel inside it.
    inEditor("add", [](CFrmCashManagerData &editor) {
        QCOMPARE(editor.palette().color(QPalette::Window), QColor(240, 241, 242));
        QCOMPARE(editor.shownPanel()->palette().color(QPalette::Window), QColor(240, 241, 242));
    });
}

// Provides main() with a QApplication for the widgets. The moc output follows because the test
// class is declared in this source file and not in a header.
QTEST_MAIN(TestDailyInputForm)
#include "test_dailyinputform.moc"
