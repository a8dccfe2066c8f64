/*
 * Drives the accounts screen, its editor and its welcome guide with clicks and keys, then compares
 * the grid, the tree, the row counts sent to the host and the ACCOUNTS table. Each test starts on
 * a fresh file with two currencies, stores its accounts and only then opens the form. The modal
 * editor blocks the click that opens it, so its steps are queued with whenDialogOpens() before
 * that click, and the checks after the click run once the editor has closed. Message boxes are
 * answered by a MessageBoxAnswers that must already be alive when they appear.
 */
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/stacklimit.h"
#include "data/appvalues.h"
#include "fakeformhost.h"
#include "finance/ui/firststartguide.h"
#include "finance/ui/frmaccountdata.h"
#include "finance/ui/frmaccounts.h"
#include "messageboxanswers.h"
#include "screentest.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/hotkeyfield.h"
#include "shell/printpreview.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"
#include "testdatafile.h"

namespace {

// The ids 1 and 2 are what the currency field of the account rows below refers to.
const QStringList kCurrencies{
    QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (1, 1, 'EUR', 'Euro', 0, 1)"),
    QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE) "
                   "VALUES (2, 1, 'USD', 'Dollar', 1, 0.9)"),
};

// Rows "id,parent,type,description,currency[,observations]" of ACCOUNTS.
QStringList accountRows(const QStringList &rows)
{
    QStringList statements;
    for (const QString &row : rows) {
        // The row is cut at every comma and pasted between SQL quotes, so a description or an
        // observation here may hold neither a comma nor an apostrophe.
        const QStringList f = row.split(u',');
        // value(5) yields an empty string for a row without observations, where f[5] would be out
        // of range: "4,0,0,Wallet,1" ends in ", 1, '')". The arg() overload taking several strings
        // fills all places in one pass, so a "%" in a field is not taken for a place.
        statements << QStringLiteral(
                          "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR, "
                          "OBSERVATIONS) VALUES (%1, %2, %3, '%4', %5, '%6')")
                          .arg(f[0], f[1], f[2], f[3], f[4], f.value(5));
    }
    return statements;
}

// Assets > Banks > Checking, a wallet, and Groceries under Expenses.
const QStringList kChart = accountRows({
    "1,0,2,Assets,1",
    "2,1,2,Banks,1",
    "3,2,2,Checking,2,main account",
    "4,0,0,Wallet,1",
    "5,0,4,Expenses,1",
    "6,5,4,Groceries,1,cash only",
});

} // namespace

// Qt Test runs init() and cleanup() around each test and around each row of search_data(), so no
// test sees the accounts or the form of another.
class TestAccountsForm : public QObject
{
    Q_OBJECT

  public:
    // Qt Test calls this before it creates the QApplication, so it takes effect ahead of every
    // test.
    static void initMain() { RaiseStackLimit(); }

  private slots:
    void init();
    void cleanup();

    void emptyFileShowsNothing();
    void firstStartGuideSetsTheFileUp();
    void buildAChartThroughTheEditor();
    void calculatedAccountNeedsAFormulaAndNoCurrency();
    void checksInTheirOrder();
    void modifyRewritesTheRowAndTheTree();
    void typeRuleKeepsTheCurrency();
    void currencyFollowsTheParentUntilChosen();
    void pickerAnswersShortcuts();
    void search_data();
    void search();
    void newRowHiddenBySearchKeepsTheCount();
    void deleteAsksFirst();
    void deletingAGroupIsRefused();
    void deletingAnAccountInUseNamesItsOperations();
    void shortcutOfAnotherAccountIsRefused();
    void gridAndTreeStayTogether();
    void printAndBack();
    void chainOf100000LevelsFillsTheTree();

  private:
    CFrmAccounts &openForm();
    // Looks the button up by object name on the form that is open now, so openForm() must have run
    // first.
    QPushButton *button(const char *name) { return field<QPushButton>(*m_screen->form, name); }

    // Owns the data file, the host and the form. The two pointers below only borrow from it and
    // are good from init() until m_screen is reset.
    std::unique_ptr<ScreenFixture<CFrmAccounts>> m_screen;
    TestDataFile *m_file = nullptr;
    FakeFormHost *m_host = nullptr;
};

void TestAccountsForm::init()
{
    // The look is set before any form exists and again for each test, because the editor's colours
    // are compared with fixed values.
    App().applicationLook = 215;
    m_screen = std::make_unique<ScreenFixture<CFrmAccounts>>();
    // Stored before the form opens, so that the screen and its editor find Euro and Dollar from
    // the start.
    m_screen->file.exec(kCurrencies);
    m_file = &m_screen->file;
    m_host = &m_screen->host;
}

void TestAccountsForm::cleanup()
{
    // ScreenFixture destroys the form first, while its host and its data file still exist.
    m_screen.reset();
}

CFrmAccounts &TestAccountsForm::openForm()
{
    // A second call builds a new form and then destroys the former one, so references and pointers
    // into the former form must not be used after it.
    return m_screen->open();
}

void TestAccountsForm::emptyFileShowsNothing()
{
    CFrmAccounts &form = openForm();
    // The host keeps every count in order; only the last one tells what the user sees now.
    QCOMPARE(m_host->rowCounts.last(), 0);
    QCOMPARE(form.tree()->topLevelItemCount(), 0);
    QVERIFY(button("modify")->isHidden());
    QVERIFY(button("delete")->isHidden());
    QVERIFY(button("print")->isHidden());
    const CGridModel *grid = form.gridView()->grid();
    // Grid row 0 is the heading, and the accounts start at row 1. Column 0 holds the id, which is
    // why the visible headings start at column 1.
    QCOMPARE(QStringList({grid->cellText(0, 1), grid->cellText(0, 2), grid->cellText(0, 3),
                          grid->cellText(0, 4)}),
             QStringList({"Type", "Description", "Currency", "Observations"}));
    // The id column stays in the grid for lookups but takes no width.
    QCOMPARE(form.gridView()->columnWidth(0), 0);
}

void TestAccountsForm::firstStartGuideSetsTheFileUp()
{
    // init() has already stored two currencies; they must go for the guide to start at its first
    // step.
    m_file->exec({"DELETE FROM CURRENCIES"});
    CFrmAccounts &form = openForm();
    auto *guide = form.findChild<CFirstStartGuide *>();
    QVERIFY(guide && guide->isVisible());
    auto *currency = field<QPushButton>(*guide, "createBaseCurrency");
    auto *chart = field<QPushButton>(*guide, "createStarterChart");
    QCOMPARE(currency->text(), QStringLiteral("Create my base currency"));
    QCOMPARE(chart->text(), QStringLiteral("Create a starter chart of accounts"));
    QVERIFY(currency->isEnabled());
    QVERIFY(!chart->isEnabled());
    // The grid and the buttons stand below the welcome.
    QVERIFY(form.gridView()->y() > guide->geometry().bottom());
    QVERIFY(button("add")->y() > guide->geometry().bottom());

    // From the search field, Tab goes to the welcome's first step before the grid.
    QApplication::setActiveWindow(&form);
    // Keyboard focus moves only inside the active window, so the form is activated before the Tab
    // key is sent.
    form.searchField()->setFocus();
    QTest::keyClick(form.searchField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), currency);
    QTest::keyClick(currency, Qt::Key_Space);
    // Exactly one currency exists, the base one: reference 0 and factor 1.
    QCOMPARE(storedRows("SELECT REFERENCE, VALUE FROM CURRENCIES"), QStringLiteral("0|1.0"));
    // The fake host only counts the request and builds nothing anew, so the same form and guide
    // are still there for the second step.
    QCOMPARE(m_host->reloads, 1);
    QVERIFY(guide->isVisible());
    QVERIFY(!currency->isEnabled());
    QVERIFY(chart->isEnabled());
    QTest::mouseClick(chart, Qt::LeftButton);
    QCOMPARE(m_host->reloads, 2);
    // MIN and MAX both being 1 shows that none of the 12 accounts names a currency other than the
    // one just created.
    QCOMPARE(storedRows("SELECT COUNT(*), MIN(ID_CUR), MAX(ID_CUR) FROM ACCOUNTS"),
             QStringLiteral("12|1|1"));
    QVERIFY(guide->isHidden());

    // The screen built anew shows the chart and no welcome.
    CFrmAccounts &again = openForm();
    QCOMPARE(m_host->rowCounts.last(), 12);
    QVERIFY(again.findChild<CFirstStartGuide *>()->isHidden());
    // Four roots with their children: 1 + 3 + 2 + 6 makes the 12 accounts.
    QCOMPARE(treeShape(again.tree()), QStringLiteral("1,2(3,4),5(6),7(8,9,10,11,12)"));
}

void TestAccountsForm::buildAChartThroughTheEditor()
{
    CFrmAccounts &form = openForm();
    QVERIFY(form.findChild<CFirstStartGuide *>()->isVisible());
    // Lives through both dialogs, so an unexpected message would be answered and recorded and
    // could not hold up the test.
    MessageBoxAnswers answers;
    // Queued before the click on "add", since that click does not return until the editor closes.
    // A failing check leaves only this lambda; the helper then rejects the editor.
    whenDialogOpens<CFrmAccountData>([](CFrmAccountData &editor) {
        QCOMPARE(editor.windowTitle(), QStringLiteral("Account Information"));
        // The look 215 is the ground of the editor, its labels and the "&Root" box.
        QCOMPARE(editor.palette().color(QPalette::Window), QColor(227, 239, 255));
        QCOMPARE(labelOf(editor, "&ShortCut:")->palette().color(QPalette::Window),
                 QColor(227, 239, 255));
        QCOMPARE(field<QCheckBox>(editor, "root")->palette().color(QPalette::Window),
                 QColor(227, 239, 255));
        QCOMPARE(field<QComboBox>(editor, "type")->currentText(), QStringLiteral("Cash"));
        // There is no parent whose currency could be proposed, so the choice starts empty.
        QCOMPARE(field<QComboBox>(editor, "currency")->currentIndex(), -1);
        QVERIFY(!field<QCheckBox>(editor, "root")->isChecked());
        field<QCheckBox>(editor, "root")->setChecked(true);
        QVERIFY(!field<CTreePicker>(editor, "parent")->isEnabled());
        chooseData(field<QComboBox>(editor, "type"), 2);
        field<QLineEdit>(editor, "description")->setText("Assets");
        chooseData(field<QComboBox>(editor, "currency"), 1);
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // "Root" is stored as parent 0, and type 2 is what the grid below shows as "Bank account".
    QCOMPARE(storedRows("SELECT ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR FROM ACCOUNTS"),
             QStringLiteral("1|0|2|Assets|1"));
    QCOMPARE(form.gridView()->grid()->rowCells(1),
             QStringList({"1", "Bank account", "Assets", "Euro", ""}));
    QCOMPARE(treeShape(form.tree()), QStringLiteral("1"));
    QCOMPARE(m_host->rowCounts.last(), 1);
    QVERIFY(form.findChild<CFirstStartGuide *>()->isHidden());
    QVERIFY(button("modify")->isVisible());

    // The account selected in the tree is the proposed parent.
    QCOMPARE(currentTreeId(form.tree()), 1);
    whenDialogOpens<CFrmAccountData>([](CFrmAccountData &editor) {
        QCOMPARE(field<CTreePicker>(editor, "parent")->text(), QStringLiteral("Assets"));
        chooseData(field<QComboBox>(editor, "type"), 2);
        field<QLineEdit>(editor, "description")->setText("Banks");
        QTest::keyClick(field<CHotKeyField>(editor, "shortcut"), Qt::Key_F5, Qt::ControlModifier);
        chooseData(field<QComboBox>(editor, "currency"), 2);
        // An apostrophe would end a quoted SQL string too early, so this text shows that the
        // editor stores it unchanged.
        field<QPlainTextEdit>(editor, "observations")->setPlainText("O'Brien's bank");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // Neither of the two saves raised a message.
    QVERIFY(answers.asked().isEmpty());
    // Ctrl+F5 is kept in two columns, the key as 116 and the modifier as 2.
    QCOMPARE(storedRows("SELECT PARENT, ACCTYPE, DESCRIPTION, SHORTCUT1, SHORTCUT2, ID_CUR, "
                        "OBSERVATIONS FROM ACCOUNTS WHERE ID = 2"),
             QStringLiteral("1|2|Banks|116|2|2|O'Brien's bank"));
    QCOMPARE(form.gridView()->grid()->rowCells(2),
             QStringList({"2", "Bank account", "Banks", "Dollar", "O'Brien's bank"}));
    QCOMPARE(treeShape(form.tree()), QStringLiteral("1(2)"));
    // The parent opens by itself, so that the new child can be seen.
    QVERIFY(form.tree()->topLevelItem(0)->isExpanded());
    QCOMPARE(form.tree()->topLevelItem(0)->data(0, kTreePictureRole).toInt(), 10);
    QCOMPARE(form.tree()->topLevelItem(0)->child(0)->data(0, kTreePictureRole).toInt(), 26);
    QCOMPARE(m_host->rowCounts.last(), 2);
}

void TestAccountsForm::calculatedAccountNeedsAFormulaAndNoCurrency()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmAccountData>([&answers](CFrmAccountData &editor) {
        field<QCheckBox>(editor, "root")->setChecked(true);
        auto *currency = field<QComboBox>(editor, "currency");
        auto *observations = field<QPlainTextEdit>(editor, "observations");
        auto *description = field<QLineEdit>(editor, "description");
        // Both places are taken before the type changes, as the reference for the comparisons
        // below.
        const QRect normal = observations->geometry();
        const QRect descriptionPlace = description->geometry();
        chooseData(field<QComboBox>(editor, "type"), 5);
        QVERIFY(currency->isHidden());
        QVERIFY(labelOf(editor, "O&bservations:")->isHidden());
        QVERIFY(!labelOf(editor, "&Currency:")->isHidden());
        // Hiding a widget only posts a request for a new layout. Without handling events here,
        // geometry() would still give the old places.
        QApplication::processEvents();
        // The box grows upward into the currency row; nothing else moves.
        QVERIFY(observations->geometry().top() < normal.top());
        QCOMPARE(observations->geometry().bottom(), normal.bottom());
        QCOMPARE(observations->geometry().left(), normal.left());
        QCOMPARE(description->geometry(), descriptionPlace);
        description->setText("Net worth");
        // The observations box holds the formula of a calculated account, so leaving it empty is
        // refused and the focus goes there. The editor stays open for the second try.
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(), QStringLiteral("The formula is missing"));
        QCOMPARE(editor.focusWidget(), observations);
        observations->setPlainText("[1]-[5]");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    // No currency is stored as -1 and shown as an empty cell in the grid.
    QCOMPARE(storedRows("SELECT PARENT, ACCTYPE, ID_CUR, OBSERVATIONS FROM ACCOUNTS WHERE ID = 7"),
             QStringLiteral("0|5|-1|[1]-[5]"));
    QCOMPARE(form.gridView()->grid()->rowCells(7),
             QStringList({"7", "Calculated", "Net worth", "", "[1]-[5]"}));
    // The roots are 1, 4, 5 and 7, so index 3 is the new account.
    QCOMPARE(form.tree()->topLevelItem(3)->data(0, kTreePictureRole).toInt(), 0);
}

void TestAccountsForm::checksInTheirOrder()
{
    m_file->exec(kChart);
    // A calculated account with currency -1, needed below as a parent that offers no currency.
    m_file->exec(accountRows({"7,0,5,Net worth,-1,[1]"}));
    CFrmAccounts &form = openForm();
    MessageBoxAnswers answers;

    // A new account with no account selected in the tree has no parent yet.
    form.tree()->setCurrentItem(nullptr);
    form.tree()->clearSelection();
    whenDialogOpens<CFrmAccountData>([&answers](CFrmAccountData &editor) {
        // Each OK stops at the first check that fails and leaves the editor open. Filling in one
        // field at a time therefore brings out the order: parent, description, currency.
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(), QStringLiteral("The parent is missing"));
        // The picker passes its focus on to an inner widget, so the comparison is with its focus
        // proxy.
        QCOMPARE(editor.focusWidget(), field<CTreePicker>(editor, "parent")->focusProxy());
        field<CTreePicker>(editor, "parent")->selectItemById(1);
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(), QStringLiteral("The description is missing"));
        QCOMPARE(editor.focusWidget()->objectName(), QStringLiteral("description"));
        field<QLineEdit>(editor, "description")->setText("Savings");
        // Below an account held in no currency, the editor proposes none.
        field<CTreePicker>(editor, "parent")->selectItemById(7);
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(), QStringLiteral("The currency is missing"));
        QCOMPARE(editor.focusWidget()->objectName(), QStringLiteral("currency"));
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(answers.asked().size(), 3);
    // The last OK was refused too and the helper rejected the editor, so the 6 accounts of the
    // chart and number 7 are all there is.
    QCOMPARE(storedRows("SELECT COUNT(*) FROM ACCOUNTS"), QStringLiteral("7"));

    // Assets may not go below itself, nor below its child or grandchild.
    form.gridView()->selectGridRow(1);
    whenDialogOpens<CFrmAccountData>([&answers](CFrmAccountData &editor) {
        auto *root = field<QCheckBox>(editor, "root");
        QVERIFY(root->isChecked());
        QVERIFY(field<CTreePicker>(editor, "parent")->text().isEmpty());
        root->setChecked(false);
        auto *parent = field<CTreePicker>(editor, "parent");
        // The chart holds 1 > 2 > 3, so these are the item, its child and its grandchild. Any of
        // them as parent would close a ring that no longer leads up to a root, and the whole
        // branch would have no place in the tree.
        const struct
        {
            int parent;
            const char *message;
        } steps[] = {{1, "The parent cannot be the same item"},
                     {2, "The parent cannot be below the item itself"},
                     {3, "The parent cannot be below the item itself"}};
        for (const auto &step : steps) {
            parent->selectItemById(step.parent);
            clickButton(editor, "ok");
            QCOMPARE(answers.lastMessage(), QString::fromLatin1(step.message));
            QCOMPARE(editor.focusWidget(), parent->focusProxy());
            QVERIFY(editor.isVisible());
        }
        // The wallet lies outside the branch of Assets, so this move is allowed.
        parent->selectItemById(4);
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT PARENT FROM ACCOUNTS WHERE ID = 1"), QStringLiteral("4"));
    // Only the parent of 1 was rewritten; 2 and 3 still name 1 and 2 as theirs and move along with
    // it.
    QCOMPARE(treeShape(form.tree()), QStringLiteral("4(1(2(3))),5(6),7"));
}

void TestAccountsForm::modifyRewritesTheRowAndTheTree()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    // The ids of the chart run from 1 without a gap, so here the grid row and the id are the same
    // number: row 3 is Checking.
    form.gridView()->selectGridRow(3);
    whenDialogOpens<CFrmAccountData>([](CFrmAccountData &editor) {
        QCOMPARE(field<CTreePicker>(editor, "parent")->text(), QStringLiteral("Banks"));
        QCOMPARE(field<QComboBox>(editor, "currency")->currentText(), QStringLiteral("Dollar"));
        field<QLineEdit>(editor, "description")->setText("Current account");
        field<CTreePicker>(editor, "parent")->selectItemById(4);
        clickButton(editor, "ok");
    });
    // Emitting the signal opens the editor just as "modify" does, and it returns only after the
    // editor has closed.
    emit form.gridView()->rowActivated(3);
    QCOMPARE(storedRows("SELECT PARENT, DESCRIPTION FROM ACCOUNTS WHERE ID = 3"),
             QStringLiteral("4|Current account"));
    QCOMPARE(form.gridView()->grid()->cellText(3, 2), QStringLiteral("Current account"));
    QCOMPARE(treeShape(form.tree()), QStringLiteral("1(2),4(3),5(6)"));
    // The row keeps its place and the focus although its branch moved in the tree.
    QCOMPARE(form.gridView()->focusRow(), 3);
    QCOMPARE(currentTreeId(form.tree()), 3);

    // "&Cancel" changes nothing.
    whenDialogOpens<CFrmAccountData>([](CFrmAccountData &editor) {
        field<QLineEdit>(editor, "description")->setText("Lost");
        QTest::mouseClick(field<QPushButton>(editor, "cancel"), Qt::LeftButton);
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT DESCRIPTION FROM ACCOUNTS WHERE ID = 3"),
             QStringLiteral("Current account"));
}

void TestAccountsForm::typeRuleKeepsTheCurrency()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    form.gridView()->selectGridRow(3);
    whenDialogOpens<CFrmAccountData>([](CFrmAccountData &editor) {
        auto *type = field<QComboBox>(editor, "type");
        auto *currency = field<QComboBox>(editor, "currency");
        // Type 5 hides the currency but must not clear it: back at type 2, the Dollar of the
        // account is selected again.
        chooseData(type, 5);
        QVERIFY(currency->isHidden());
        chooseData(type, 2);
        QVERIFY(!currency->isHidden());
        QCOMPARE(currency->currentText(), QStringLiteral("Dollar"));
    });
    // Nothing in the lambda closes the editor; the helper rejects it, and the account stays as it
    // was.
    QTest::mouseClick(button("modify"), Qt::LeftButton);
}

void TestAccountsForm::currencyFollowsTheParentUntilChosen()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    // Selecting the row also selects Checking in the tree, and the new account takes its proposed
    // parent from there.
    form.gridView()->selectGridRow(3);
    whenDialogOpens<CFrmAccountData>([](CFrmAccountData &editor) {
        auto *parent = field<CTreePicker>(editor, "parent");
        auto *currency = field<QComboBox>(editor, "currency");
        QCOMPARE(parent->text(), QStringLiteral("Checking"));
        QCOMPARE(currency->currentText(), QStringLiteral("Dollar"));
        parent->selectItemById(6);
        QCOMPARE(currency->currentText(), QStringLiteral("Euro"));
        // The Dollar differs from the Euro of both Groceries and Assets. When it is still selected
        // after the parent changes to Assets, it was kept and not proposed again.
        chooseData(currency, 2);
        parent->selectItemById(1);
        QCOMPARE(currency->currentText(), QStringLiteral("Dollar"));
        field<QLineEdit>(editor, "description")->setText("Travel");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT PARENT, ID_CUR FROM ACCOUNTS WHERE ID = 7"), QStringLiteral("1|2"));
}

void TestAccountsForm::pickerAnswersShortcuts()
{
    m_file->exec(kChart);
    // Key 65 with modifier 2 stands for Ctrl+A, the key sent to the picker below.
    m_file->exec(
        {QStringLiteral("UPDATE ACCOUNTS SET SHORTCUT1 = 65, SHORTCUT2 = 2 WHERE ID = 5")});
    openForm();
    whenDialogOpens<CFrmAccountData>([](CFrmAccountData &editor) {
        auto *parent = field<CTreePicker>(editor, "parent");
        QTest::keyClick(parent->focusProxy(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(parent->text(), QStringLiteral("Expenses"));
        QCOMPARE(parent->selectedId(), 5);
        // No account has Ctrl+B, so the selection must stay where Ctrl+A put it.
        QTest::keyClick(parent->focusProxy(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(parent->selectedId(), 5);
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
}

void TestAccountsForm::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The wallet matches through its type "Cash" and Groceries through its observations "cash
    // only".
    QTest::newRow("type and observations, any case") << "CASH"
                                                     << "4,6";
    QTest::newRow("currency cell") << "dollar"
                                   << "3";
    // Account 12 exists, but its number appears only in the id column; its description is "Bill
    // F".
    QTest::newRow("hidden id is not searched") << "12"
                                               << "";
    QTest::newRow("empty shows all") << ""
                                     << "1,2,3,4,5,6,7,8,9,10,11,12";
    QTest::newRow("nothing") << "zzz"
                             << "";
}

void TestAccountsForm::search()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QStringList more;
    // Adds accounts 7 to 12 below Expenses as "Bill A" to "Bill F": for id 9 the letter is 'A' + 9
    // - 7 = 'C'. Their ids reach 12, which the search for a hidden id needs.
    for (int id = 7; id <= 12; ++id)
        more << QStringLiteral("%1,5,4,Bill %2,1").arg(id).arg(QChar(u'A' + id - 7));
    m_file->exec(kChart + accountRows(more));
    CFrmAccounts &form = openForm();
    // For the empty text no key is sent, so that row checks the list as it stands after opening.
    QTest::keyClicks(form.searchField(), text);
    QCOMPARE(shownIds(form.gridView()), shown);
    // One more than the commas: "4,6" has one comma and gives 2. An empty list has none either and
    // would count as 1, so it is set to 0 apart.
    QCOMPARE(m_host->rowCounts.last(), shown.isEmpty() ? 0 : int(shown.count(u',')) + 1);
    // Both commands act on a row, so they disappear when the search leaves none.
    QCOMPARE(button("modify")->isVisible(), !shown.isEmpty());
    QCOMPARE(button("delete")->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(form.gridView()->focusId(), shown.section(u',', 0, 0).toInt());
}

void TestAccountsForm::newRowHiddenBySearchKeepsTheCount()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    // Leaves the wallet and Groceries. The account added below has "cash" in none of its cells.
    form.searchField()->setText("cash");
    QCOMPARE(m_host->rowCounts.last(), 2);
    whenDialogOpens<CFrmAccountData>([](CFrmAccountData &editor) {
        field<CTreePicker>(editor, "parent")->selectItemById(5);
        chooseData(field<QComboBox>(editor, "type"), 4);
        field<QLineEdit>(editor, "description")->setText("Rent");
        chooseData(field<QComboBox>(editor, "currency"), 1);
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT PARENT, DESCRIPTION FROM ACCOUNTS WHERE ID = 7"),
             QStringLiteral("5|Rent"));
    // The grid holds the new row, but the search keeps it hidden, so the count shown stays at 2.
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 7);
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("4,6"));
    QCOMPARE(m_host->rowCounts.last(), 2);
    // The search does not filter the tree, where the new account 7 appears at once below Expenses.
    QCOMPARE(treeShape(form.tree()), QStringLiteral("1(2(3)),4,5(6,7)"));
}

void TestAccountsForm::deleteAsksFirst()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    form.gridView()->selectGridRow(4);
    {
        // The block ends this answerer before the next one is installed. Its destructor clears
        // whatever answerer is in place, so one must not outlive the start of another.
        MessageBoxAnswers refuse({2});
        QTest::mouseClick(button("delete"), Qt::LeftButton);
        QCOMPARE(refuse.lastMessage(), QStringLiteral("Confirm delete of selected account?"));
        QCOMPARE(refuse.asked().last().caption, QStringLiteral("Confirm?"));
        // Kind 1 is a question here, and the answer 2 declines it; the refusal to delete a group
        // comes with kind 0.
        QCOMPARE(refuse.asked().last().kind, 1);
    }
    QCOMPARE(storedRows("SELECT COUNT(*) FROM ACCOUNTS"), QStringLiteral("6"));
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 6);

    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT ID FROM ACCOUNTS"), QStringLiteral("1;2;3;5;6"));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,3,5,6"));
    QCOMPARE(m_host->rowCounts.last(), 5);
    QCOMPARE(treeShape(form.tree()), QStringLiteral("1(2(3)),5(6)"));
    // The focused row is gone, so the focus goes back to the first row and the tree follows.
    QCOMPARE(form.gridView()->focusRow(), 1);
    QCOMPARE(currentTreeId(form.tree()), 1);

    // Deleting the only shown row hides the commands.
    form.searchField()->setText("Groceries");
    // The single queued answer is used up, and the default 1 accepts this deletion as well.
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(m_host->rowCounts.last(), 0);
    QVERIFY(button("modify")->isHidden());
    QVERIFY(button("print")->isHidden());
    // Accounts 1, 2, 3 and 5 are still in the grid, hidden by the search.
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 4);
}

void TestAccountsForm::deletingAGroupIsRefused()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    // Banks is the parent of Checking. Deleting it would leave Checking with a parent that does
    // not exist.
    form.gridView()->selectGridRow(2);
    MessageBoxAnswers answers;
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    // A single box means that the refusal comes without a question before it.
    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.lastMessage(),
             QStringLiteral("The account has sub-accounts: move or delete them first"));
    QCOMPARE(answers.asked().last().kind, 0);
    QCOMPARE(storedRows("SELECT ID FROM ACCOUNTS"), QStringLiteral("1;2;3;4;5;6"));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,3,4,5,6"));
    QCOMPARE(treeShape(form.tree()), QStringLiteral("1(2(3)),4,5(6)"));

    // The Delete key asks as the button does.
    QApplication::setActiveWindow(&form);
    // The key reaches the grid's command only in the active window, with the focus on the grid.
    form.gridView()->setFocus();
    QTest::keySequence(form.gridView(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(answers.asked().size(), 2);
    QCOMPARE(answers.lastMessage(),
             QStringLiteral("The account has sub-accounts: move or delete them first"));
    QCOMPARE(storedRows("SELECT COUNT(*) FROM ACCOUNTS"), QStringLiteral("6"));
}

void TestAccountsForm::deletingAnAccountInUseNamesItsOperations()
{
    // Groceries has no children, so the refusal for groups does not apply and the question about
    // operations is reached.
    m_file->exec(kChart);
    m_file->exec({QStringLiteral("INSERT INTO DAILYINPUT (ID, ACCFROM, ACCTO) VALUES (1, 4, 6)"),
                  QStringLiteral("INSERT INTO DAILYINPUT (ID, ACCFROM, ACCTO) VALUES (2, 3, 6)")});
    CFrmAccounts &form = openForm();
    form.gridView()->selectGridRow(6);
    // Both operations name account 6 in ACCTO, hence 2. The account is given with its path from
    // the root.
    const QString question =
        QStringLiteral("Expenses\\Groceries is used by 2 operations; they will show no account "
                       "and count as 0. Delete it anyway?");
    {
        MessageBoxAnswers refuse({2});
        QTest::mouseClick(button("delete"), Qt::LeftButton);
        QCOMPARE(refuse.lastMessage(), question);
        QCOMPARE(refuse.asked().last().caption, QStringLiteral("Confirm?"));
        QCOMPARE(refuse.asked().last().kind, 1);
    }
    QCOMPARE(storedRows("SELECT ID FROM ACCOUNTS WHERE ID = 6"), QStringLiteral("6"));
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 6);

    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(accept.lastMessage(), question);
    // No row is left, which storedRows() gives as an empty string.
    QCOMPARE(storedRows("SELECT ID FROM ACCOUNTS WHERE ID = 6"), QString());
    // The operations outlive their account; deleting it removes none of them.
    QCOMPARE(storedRows("SELECT COUNT(*) FROM DAILYINPUT"), QStringLiteral("2"));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,3,4,5"));
}

void TestAccountsForm::shortcutOfAnotherAccountIsRefused()
{
    m_file->exec(kChart);
    m_file->exec(
        {QStringLiteral("UPDATE ACCOUNTS SET SHORTCUT1 = 65, SHORTCUT2 = 2 WHERE ID = 2")});
    openForm();
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmAccountData>([&answers](CFrmAccountData &editor) {
        // With the root box checked and a description filled in, the shortcut is the first check
        // that can fail.
        field<QCheckBox>(editor, "root")->setChecked(true);
        field<QLineEdit>(editor, "description")->setText("Savings");
        auto *shortcut = field<CHotKeyField>(editor, "shortcut");
        // The pair 65 and 2 is already stored for Banks.
        shortcut->setHotKey({65, 2});
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(),
                 QStringLiteral("The shortcut is already used by Assets\\Banks"));
        QCOMPARE(editor.focusWidget(), shortcut);
        QVERIFY(editor.isVisible());
        // The currency comes after the shortcut.
        shortcut->setHotKey({66, 2});
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(), QStringLiteral("The currency is missing"));
        chooseData(field<QComboBox>(editor, "currency"), 1);
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(answers.asked().size(), 2);
    // The pair was changed in the open editor, and the third OK stored it.
    QCOMPARE(storedRows("SELECT SHORTCUT1, SHORTCUT2 FROM ACCOUNTS WHERE ID = 7"),
             QStringLiteral("66|2"));
}

void TestAccountsForm::gridAndTreeStayTogether()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    QCOMPARE(currentTreeId(form.tree()), 1);
    form.gridView()->selectGridRow(6);
    QCOMPARE(currentTreeId(form.tree()), 6);

    // Now the other way round: selecting in the tree moves the focus in the grid. The item is kept
    // for the collapse below.
    QTreeWidgetItem *banks = SelectTreeItemById(form.tree(), 2);
    QCOMPARE(form.gridView()->focusRow(), 2);

    // A row the search hides is left alone.
    form.searchField()->setText("Wallet");
    QCOMPARE(form.gridView()->focusRow(), 4);
    // Checking is in the tree but hidden in the grid, so the focus stays on the wallet.
    SelectTreeItemById(form.tree(), 3);
    QCOMPARE(form.gridView()->focusRow(), 4);

    // The picture of Banks follows its state: 10 when collapsed, 16 when expanded.
    form.tree()->collapseItem(banks);
    QCOMPARE(banks->data(0, kTreePictureRole).toInt(), 10);
    form.tree()->expandItem(banks);
    QCOMPARE(banks->data(0, kTreePictureRole).toInt(), 16);
}

void TestAccountsForm::printAndBack()
{
    m_file->exec(kChart);
    CFrmAccounts &form = openForm();
    // Accounts 1, 2 and 3 match through their type "Bank account".
    form.searchField()->setText("bank");
    QCOMPARE(m_host->rowCounts.last(), 3);
    QTest::mouseClick(button("print"), Qt::LeftButton);
    // The preview arrives at the host as a cover, while the form hides behind it.
    auto *preview = qobject_cast<CViewPrintPreview *>(m_host->cover.data());
    QVERIFY(preview);
    QVERIFY(form.isHidden());
    QCOMPARE(preview->pageCount(), 1);
    preview->closePreview();
    QVERIFY(form.isVisible());
    // The search is still in force after the preview closes.
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,3"));
    QCOMPARE(m_host->rowCounts.last(), 3);
}

// The tree holds the whole chain, open down to its first 1,000 levels, and goes again with the
// form.
void TestAccountsForm::chainOf100000LevelsFillsTheTree()
{
    constexpr int kDepth = 100000;
    // Row i gets the parent i - 1, so account 1 is a root with parent 0 and each next one lies a
    // level deeper, down to 'A100000'. One statement builds them all.
    m_file->exec({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                 "WHERE i < %1) INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, "
                                 "DESCRIPTION, ID_CUR) SELECT i, i - 1, 2, 'A' || i, 1 FROM n")
                      .arg(kDepth)});
    CFrmAccounts &form = openForm();
    QTreeWidgetItem *item = form.tree()->topLevelItem(0);
    int depth = 1;
    // A loop, because treeShape() calls itself once per level and would go 100000 calls deep. It
    // stops at the first item without exactly one child, so a gap or a fork gives a smaller depth.
    for (; item->childCount() == 1; item = item->child(0))
        ++depth;
    QCOMPARE(depth, kDepth);
    QCOMPARE(item->text(0), QStringLiteral("A%1").arg(kDepth));
    QTreeWidgetItem *open = form.tree()->topLevelItem(0);
    // Checks levels 1 to 1000; afterwards "open" is the item of level 1001, the first that must be
    // closed.
    for (int level = 0; level < 1000; ++level) {
        QVERIFY(open->isExpanded());
        open = open->child(0);
    }
    QVERIFY(!open->isExpanded());
    QCOMPARE(m_host->rowCounts.last(), kDepth);
    // Destroys the deep tree inside the test, so that a failure there counts against it. cleanup()
    // then finds nothing left to destroy.
    m_screen.reset();
}

// A class with Q_OBJECT in a .cpp file needs its moc output included here, after its declaration.
QTEST_MAIN(TestAccountsForm)
#include "test_accountsform.moc"
