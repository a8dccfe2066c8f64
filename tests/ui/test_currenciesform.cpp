/*
 * Drives the currencies screen through its own widgets and checks every step twice, once in the
 * CURRENCIES table and once in what the grid and the host report. A test writes its rows to the
 * data file, opens the form, registers a handler for the editor dialog or answers for the message
 * boxes, and then clicks a command. The handler has to be registered before the click, because the
 * click opens the dialog and the checks after it count on the dialog being done. A fresh fixture
 * for each test holds the form, the file and the host, so no rows carry over.
 */
#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "data/appvalues.h"
#include "fakeformhost.h"
#include "finance/ui/frmcurrencies.h"
#include "finance/ui/frmcurrenciesdata.h"
#include "messageboxanswers.h"
#include "screentest.h"
#include "shell/amountfield.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/printpreview.h"
#include "testdatafile.h"

namespace {

// The euro as the base, the dollar on the euro, Acme shares on the dollar, a bond on the euro.
QStringList currencyRows()
{
    // The columns follow the INSERT below: id, type, prefix, description, reference, value. A
    // reference of 0 marks the base currency, and any other number is the ID of the currency the
    // value is expressed in.
    const char *rows[][6] = {
        {"1", "1", "EUR", "Euro", "0", "1"},
        {"2", "1", "USD", "Dollar", "1", "0.9"},
        {"3", "2", "ACME", "Acme shares", "2", "1234.5"},
        {"4", "3", "BND", "Euro bond", "1", "98"},
    };
    QStringList statements;
    for (const auto &r : rows) {
        // The arg() overload with several strings fills all the places in one pass, so a percent
        // sign in a description would not be taken for another place. Only the two texts are
        // quoted, and an apostrophe in one of them would end the SQL string early.
        statements << QStringLiteral("INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, "
                                     "REFERENCE, VALUE) VALUES (%1, %2, '%3', '%4', %5, %6)")
                          .arg(r[0], r[1], r[2], r[3], r[4], r[5]);
    }
    return statements;
}

// Types a whole currency into the open editor. The value goes in last, since choosing the base as
// reference resets the field to 1.00000 and disables it.
void fillCurrency(QWidget &editor, const QString &prefix, const QString &description, int reference,
                  const QString &value)
{
    field<QLineEdit>(editor, "prefix")->setText(prefix);
    field<QLineEdit>(editor, "description")->setText(description);
    auto *choice = field<QComboBox>(editor, "reference");
    // findData() gives -1 for an ID that is not in the list, which would leave the box with
    // nothing selected, so the reference must be a stored currency or 0.
    choice->setCurrentIndex(choice->findData(reference));
    // A null string leaves the field as the editor filled it, while an empty one clears it. The
    // literal "" converts to an empty string that is not null, which the check for a missing value
    // relies on.
    if (!value.isNull())
        field<CAmountField>(editor, "value")->setText(value);
}

} // namespace

// Each slot is one scenario on its own data file. Qt Test calls init() before it and cleanup()
// after it, also when a check in the slot has failed.
class TestCurrenciesForm : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void emptyFileHidesTheCommands();
    void addingOnTheBaseStoresOne();
    void checksInTheirOrder();
    void referenceChecksInTheirOrder();
    void typeFilterAndSearchTogether();
    void newRowHiddenByTheFilterKeepsTheCount();
    void germanSeparators();
    void deleteAsksFirst();
    void printAndBack();
    void restyleRecolours();

  private:
    FrmCurrencies &openForm();
    // Finds a command by its object name, not by its caption.
    QPushButton *button(const char *name) { return field<QPushButton>(*m_screen->form, name); }

    // Owns the form, the file and the host. The two pointers below reach into it, so they are good
    // only from init() to cleanup() and must not be kept elsewhere.
    std::unique_ptr<ScreenFixture<FrmCurrencies>> m_screen;
    TestDataFile *m_file = nullptr;
    FakeFormHost *m_host = nullptr;
};

void TestCurrenciesForm::init()
{
    // These values belong to the whole application and outlive a test, so each test sets them
    // again. Without that, the separators from germanSeparators() or the look from
    // restyleRecolours() would leak into the tests that follow.
    App().decimalSeparator = u'.';
    App().thousandsSeparator = u',';
    App().applicationLook = 215;
    m_screen = std::make_unique<ScreenFixture<FrmCurrencies>>();
    m_file = &m_screen->file;
    m_host = &m_screen->host;
}

void TestCurrenciesForm::cleanup()
{
    // Destroys the screen before the next init() builds another one. m_file and m_host dangle
    // until then.
    m_screen.reset();
}

// Opens the screen on what the data file holds by now, so a test writes the rows it wants listed
// before it calls this.
FrmCurrencies &TestCurrenciesForm::openForm()
{
    return m_screen->open();
}

void TestCurrenciesForm::emptyFileHidesTheCommands()
{
    openForm();
    // The host is told the number of rows shown, and the last entry is the current one.
    QCOMPARE(m_host->rowCounts.last(), 0);
    QVERIFY(button("add")->isVisible());
    QVERIFY(button("modify")->isHidden());
    QVERIFY(button("delete")->isHidden());
    QVERIFY(button("print")->isHidden());
    // Grid row 0 holds the column titles and data starts at row 1, so titles are there even
    // without a currency.
    QCOMPARE(m_screen->form->gridView()->grid()->cellText(0, 4), QStringLiteral("Value"));
}

void TestCurrenciesForm::addingOnTheBaseStoresOne()
{
    // Takes the euro alone, so the currency added next gets ID 2 and grid row 2.
    m_file->exec(currencyRows().mid(0, 1));
    FrmCurrencies &form = openForm();
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmCurrenciesData>([](CFrmCurrenciesData &editor) {
        auto *value = field<CAmountField>(editor, "value");
        // A new currency starts on the base, where the value is fixed at 1 and cannot be edited.
        QVERIFY(!value->isEnabled());
        QCOMPARE(value->text(), QStringLiteral("1.00000"));
        fillCurrency(editor, "GBP", "Pound", 1, "5");
        QVERIFY(value->isEnabled());
        QCOMPARE(value->text(), QStringLiteral("5"));
        auto *reference = field<QComboBox>(editor, "reference");
        // Going back to the base discards the typed 5 and locks the field at 1.00000 again. That
        // is why 1.0 is stored below.
        reference->setCurrentIndex(reference->findData(0));
        QVERIFY(!value->isEnabled());
        QCOMPARE(value->text(), QStringLiteral("1.00000"));
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QVERIFY(answers.asked().isEmpty());
    QCOMPARE(storedRows("SELECT ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE FROM CURRENCIES "
                        "WHERE ID = 2"),
             QStringLiteral("2|1|GBP|Pound|0|1.0"));
    // The cells are ID, type, description, reference and value; the prefix has no column. The
    // value has five decimals and is padded with spaces to ten characters.
    QCOMPARE(form.gridView()->grid()->rowCells(2),
             QStringList({"2", "Currency", "Pound", "Base currency", "   1.00000"}));
    // The search applied after "&Add" selects the first shown row.
    QCOMPARE(form.gridView()->focusRow(), 1);
    QCOMPARE(m_host->rowCounts.last(), 2);

    // Another reference keeps the 1 and takes a typed value.
    whenDialogOpens<CFrmCurrenciesData>([](CFrmCurrenciesData &editor) {
        // The null value skips the value field, so what the editor itself put there can be checked
        // before 0.9 is typed.
        fillCurrency(editor, "USD", "Dollar", 1, QString());
        auto *value = field<CAmountField>(editor, "value");
        QVERIFY(value->isEnabled());
        QCOMPARE(value->text(), QStringLiteral("1.00000"));
        value->setText("0.9");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT REFERENCE, VALUE FROM CURRENCIES WHERE ID = 3"),
             QStringLiteral("1|0.9"));
    // The reference column shows the description of the referenced currency, here ID 1, and not
    // its number.
    QCOMPARE(form.gridView()->grid()->cellText(3, 3), QStringLiteral("Euro"));
}

void TestCurrenciesForm::checksInTheirOrder()
{
    m_file->exec(currencyRows().mid(0, 1));
    openForm();
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmCurrenciesData>([&answers](CFrmCurrenciesData &editor) {
        // Each step fills in one more field than the one before, so each gets past the previous
        // check and stops at the next. The first step leaves all three empty, and the message
        // about the prefix proves that this check runs first.
        const struct
        {
            const char *prefix, *description, *value, *message, *focus;
        } steps[] = {
            {"", "", "", "The prefix is missing", "prefix"},
            {"X", "", "", "The description is missing", "description"},
            {"X", "Y", "", "The value is missing", "value"},
        };
        for (const auto &step : steps) {
            // Reference 1 keeps the value field enabled and lets it be empty. With the base as
            // reference it would hold 1.00000 and the third check could not fail.
            fillCurrency(editor, step.prefix, step.description, 1, step.value);
            clickButton(editor, "ok");
            QVERIFY(editor.isVisible());
            QCOMPARE(answers.lastMessage(), QString::fromLatin1(step.message));
            QCOMPARE(answers.asked().last().kind, 0);
            // focusWidget() names the child that would have the focus in this dialog, so the check
            // does not need the dialog to be the active window.
            QCOMPARE(editor.focusWidget()->objectName(), QString::fromLatin1(step.focus));
        }
        QCOMPARE(storedRows("SELECT COUNT(*) FROM CURRENCIES"), QStringLiteral("1"));
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(answers.asked().size(), 3);
    QCOMPARE(storedRows("SELECT COUNT(*) FROM CURRENCIES"), QStringLiteral("1"));
    QCOMPARE(m_host->rowCounts.last(), 1);
}

void TestCurrenciesForm::referenceChecksInTheirOrder()
{
    m_file->exec(currencyRows());
    FrmCurrencies &form = openForm();
    // Rows are numbered from 1 in the order of the IDs here, so row 2 is the dollar.
    form.gridView()->selectGridRow(2);
    MessageBoxAnswers answers;
    whenDialogOpens<CFrmCurrenciesData>([&answers](CFrmCurrenciesData &editor) {
        QCOMPARE(field<QLineEdit>(editor, "prefix")->text(), QStringLiteral("USD"));
        QCOMPARE(field<CAmountField>(editor, "value")->text(), QStringLiteral("0.90000"));
        auto *reference = field<QComboBox>(editor, "reference");
        // The editor lists the currency being edited among its own references, so picking it has
        // to be refused when OK is clicked.
        reference->setCurrentIndex(reference->findData(2));
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(),
                 QStringLiteral("The reference cannot be the same currency"));
        QCOMPARE(editor.focusWidget(), reference);
        // Acme shares are valued in dollars: the loop would leave both worth 0.
        reference->setCurrentIndex(reference->findData(3));
        clickButton(editor, "ok");
        QCOMPARE(answers.lastMessage(),
                 QStringLiteral("The reference cannot lead back to the currency itself"));
        QCOMPARE(editor.focusWidget(), reference);
        QVERIFY(editor.isVisible());
        // The bond is valued in euros, so the chain runs from 2 to 4 to 1 and ends at the base.
        // This is accepted without a third message.
        reference->setCurrentIndex(reference->findData(4));
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    QCOMPARE(answers.asked().size(), 2);
    QCOMPARE(storedRows("SELECT REFERENCE, VALUE FROM CURRENCIES WHERE ID = 2"),
             QStringLiteral("4|0.9"));
    QCOMPARE(form.gridView()->grid()->cellText(2, 3), QStringLiteral("Euro bond"));
    QCOMPARE(m_host->rowCounts.last(), 4);
}

void TestCurrenciesForm::typeFilterAndSearchTogether()
{
    m_file->exec(currencyRows());
    FrmCurrencies &form = openForm();
    QComboBox *type = form.typeFilter();
    QCOMPARE(type->itemText(0), QStringLiteral("All"));
    // The list items carry the CURTYPE number as data. Type 2 is found on the Acme row alone.
    type->setCurrentIndex(type->findData(2));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("3"));
    QCOMPARE(m_host->rowCounts.last(), 1);

    type->setCurrentIndex(0);
    // Capitals find "Euro", so the case does not matter. Row 1 matches by its description, row 2
    // by its reference, and row 4 by both.
    QTest::keyClicks(form.searchField(), "EUR");
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,4"));
    type->setCurrentIndex(type->findData(3));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("4"));
    // The focus row is the row number in the full grid, not the position among the shown rows, so
    // it is 4 although a single row is visible.
    QCOMPARE(form.gridView()->focusRow(), 4);

    // "Type" and "Id" cells are not searched.
    type->setCurrentIndex(0);
    form.searchField()->setText("stock");
    QCOMPARE(shownIds(form.gridView()), QString());
    QCOMPARE(m_host->rowCounts.last(), 0);
    QVERIFY(button("modify")->isHidden());
    QVERIFY(button("print")->isHidden());
}

void TestCurrenciesForm::newRowHiddenByTheFilterKeepsTheCount()
{
    m_file->exec(currencyRows());
    FrmCurrencies &form = openForm();
    // The new currency is not of type 2, so this filter rejects it as soon as it is stored.
    form.typeFilter()->setCurrentIndex(form.typeFilter()->findData(2));
    whenDialogOpens<CFrmCurrenciesData>([](CFrmCurrenciesData &editor) {
        fillCurrency(editor, "CHF", "Franc", 1, "1.05");
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT DESCRIPTION, VALUE FROM CURRENCIES WHERE ID = 5"),
             QStringLiteral("Franc|1.05"));
    // The grid holds all five currencies, while the count given to the host covers only the shown
    // ones.
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 5);
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("3"));
    QCOMPARE(m_host->rowCounts.last(), 1);
    // The selection lands on a visible row, the Acme shares, and not on the hidden new one, so
    // "Modify" and "Delete" cannot act on a row the user does not see.
    QCOMPARE(form.gridView()->focusRow(), 3);
}

void TestCurrenciesForm::germanSeparators()
{
    // The machine has no German locale, so the separators are set as start-up would set them.
    App().decimalSeparator = u',';
    // Both separators are set before the form opens, so the cells are built with them from the
    // start.
    App().thousandsSeparator = u'.';
    m_file->exec(currencyRows());
    FrmCurrencies &form = openForm();
    const CGridModel *grid = form.gridView()->grid();
    QCOMPARE(grid->cellText(3, 4), QStringLiteral("1.234,50000"));
    QCOMPARE(grid->cellText(2, 4), QStringLiteral("   0,90000"));
    // A model index needs the row in the view, so the grid row of the Acme shares is translated
    // first.
    const QModelIndex value = grid->index(grid->viewRowOf(3), 4);
    QVERIFY(Qt::Alignment(grid->data(value, Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);

    form.gridView()->selectGridRow(3);
    whenDialogOpens<CFrmCurrenciesData>([](CFrmCurrenciesData &editor) {
        auto *value = field<CAmountField>(editor, "value");
        QCOMPARE(value->text(), QStringLiteral("1.234,50000"));
        value->clear();
        // Typed key by key to see the field's own filtering: the minus is not taken and the sixth
        // decimal is dropped, which turns -2.345,678912 into 2.345,67891.
        QTest::keyClicks(value, "-2.345,678912");
        QCOMPARE(value->text(), QStringLiteral("2.345,67891"));
        clickButton(editor, "ok");
    });
    QTest::mouseClick(button("modify"), Qt::LeftButton);
    // The table holds a plain number with a dot and no grouping, whatever separators the screen
    // uses.
    QCOMPARE(storedRows("SELECT VALUE FROM CURRENCIES WHERE ID = 3"), QStringLiteral("2345.67891"));
    QCOMPARE(grid->cellText(3, 4), QStringLiteral("2.345,67891"));
}

void TestCurrenciesForm::deleteAsksFirst()
{
    m_file->exec(currencyRows());
    FrmCurrencies &form = openForm();
    // The account is added after the form has opened and the question still counts it.
    m_file->exec({QStringLiteral("INSERT INTO ACCOUNTS (ID, DESCRIPTION, ID_CUR) "
                                 "VALUES (1, 'Broker', 2)")});
    const struct
    {
        int row;
        const char *question;
    } asks[] = {
        {3, "Confirm delete of selected currency?"},
        {2, "Dollar is the currency of 1 account and the reference of 1 currency; their amounts "
            "will count as 0. Delete it anyway?"},
    };
    for (const auto &ask : asks) {
        form.gridView()->selectGridRow(ask.row);
        // Answer 2 refuses and answer 1, used further down, accepts. The object lives for one
        // pass, so each pass sees exactly one question.
        MessageBoxAnswers refuse({2});
        QTest::mouseClick(button("delete"), Qt::LeftButton);
        QCOMPARE(refuse.asked().size(), 1);
        QCOMPARE(refuse.lastMessage(), QString::fromUtf8(ask.question));
        QCOMPARE(refuse.asked().last().caption, QStringLiteral("Confirm?"));
        QCOMPARE(refuse.asked().last().kind, 1);
    }
    QCOMPARE(storedRows("SELECT COUNT(*) FROM CURRENCIES"), QStringLiteral("4"));
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 4);

    // Deletes the dollar, since the last pass of the loop left row 2 selected. Changing the order
    // of the questions would change what is deleted here.
    MessageBoxAnswers accept({1});
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    QCOMPARE(storedRows("SELECT ID FROM CURRENCIES"), QStringLiteral("1;3;4"));
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,3,4"));
    QCOMPARE(m_host->rowCounts.last(), 3);
    QCOMPARE(form.gridView()->focusRow(), 1);
    // What used the dollar keeps pointing at it, as the question said.
    QCOMPARE(storedRows("SELECT REFERENCE FROM CURRENCIES WHERE ID = 3"), QStringLiteral("2"));
    QCOMPARE(storedRows("SELECT ID_CUR FROM ACCOUNTS"), QStringLiteral("2"));
}

void TestCurrenciesForm::printAndBack()
{
    m_file->exec(currencyRows());
    FrmCurrencies &form = openForm();
    // The search is set before printing to show that it survives the trip to the preview and back.
    form.searchField()->setText("euro");
    QTest::mouseClick(button("print"), Qt::LeftButton);
    // The preview takes the form's place as the host's cover. The cast gives null if something
    // else, or nothing, is there.
    auto *preview = qobject_cast<CViewPrintPreview *>(m_host->cover.data());
    QVERIFY(preview);
    QVERIFY(form.isHidden());
    QVERIFY(preview->pageCount() >= 1);
    preview->closePreview();
    QVERIFY(form.isVisible());
    QCOMPARE(shownIds(form.gridView()), QStringLiteral("1,2,4"));
    QCOMPARE(m_host->rowCounts.last(), 3);
}

void TestCurrenciesForm::restyleRecolours()
{
    m_file->exec(currencyRows());
    FrmCurrencies &form = openForm();
    // Taken before the look changes. The test asks only that the colour differs afterwards and
    // that the four rows are still loaded.
    const QColor blue = form.palette().color(QPalette::Window);
    App().applicationLook = 216;
    form.restyle();
    QVERIFY(form.palette().color(QPalette::Window) != blue);
    QCOMPARE(form.gridView()->grid()->dataRowCount(), 4);
}

// Supplies main() with a QApplication, which widgets need. The class is declared in a source file,
// so its moc output has to be included at the end.
QTEST_MAIN(TestCurrenciesForm)
#include "test_currenciesform.moc"
