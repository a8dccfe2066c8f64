/*
 * Runs a bank statement through the CSV import wizard, started from the main frame's ribbon, and
 * checks each page, the rows stored in DAILYINPUT and the choices remembered afterwards. The
 * wizard goes from file to columns, accounts and review; helpers walk these pages so that a test
 * can stop at the one it is about. init stores three accounts and one earlier booking, builds the
 * frame on them and moves it off "Daily input". Remembered choices live in the Workspace, outside
 * the data file, and are therefore removed separately.
 */
#include <memory>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "app/exchangecommands.h"
#include "data/workspace.h"
#include "exchange/statementprofile.h"
#include "exchange/ui/csvaccountspage.h"
#include "exchange/ui/csvcolumnspage.h"
#include "exchange/ui/csvfilepage.h"
#include "exchange/ui/csvreviewpage.h"
#include "exchange/ui/frmcsvimport.h"
#include "exchange/ui/statementreviewmodel.h"
#include "messageboxanswers.h"
#include "screentest.h"
#include "shell/filechooser.h"
#include "shell/leftview.h"
#include "shell/mainframe.h"
#include "shell/treepicker.h"

// Every test drives the wizard from inside importWith, then looks at the data file or the frame
// once the dialog is gone.
class TestCsvImport : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void importsStatementAndShowsDailyInput();
    void nextStatementNeedsOnlyTheFile();
    void failedImportLeavesTheFileUnchanged();
    void ambiguousDatesAreAsked();

  private:
    QString writeStatement(const QString &name, const QByteArray &text);
    void importWith(const std::function<void(CFrmCsvImport &)> &steps);

    // The frame works on this file, so the file is created first and released last.
    std::unique_ptr<TestDataFile> m_file;
    std::unique_ptr<CMainFrame> m_frame;
};

namespace {

// These ids match the ACCOUNTS rows inserted in init.
constexpr int kChecking = 1;
constexpr int kSalary = 2;
constexpr int kGroceries = 3;
constexpr int kDailyInputEntry = 10;
constexpr int kAccountsEntry = 11;

// Windows-1252, semicolons, decimal commas; line 3 is already in the file, line 5 is unreadable.
const QByteArray kStatement = QByteArray("Buchungstag;Empf\xE4nger;Betrag\r\n"
                                         "02.05.2024;B\xE4"
                                         "ckerei;-6,40\r\n"
                                         "03.05.2024;REWE;-54,30\r\n"
                                         "10.05.2024;Arbeitgeber;3.245,67\r\n"
                                         "32.05.2024;Fehler;-1,00\r\n"
                                         "\r\n"
                                         "15.05.2024;\"Apotheke; Rezept\";-23,45\r\n");

// Ordered by id so that the joined rows can be compared as one string.
const char *const kStored = "SELECT ID, DATE, ACCFROM, ACCTO, OPERTYPE, VALUE, OBSERVATIONS "
                            "FROM DAILYINPUT ORDER BY ID";

// QWizard::next() stays on the page when the page refuses, so the id is compared. A failed
// QVERIFY2 returns from this helper alone: the test is marked as failed but its steps go on.
void Next(CFrmCsvImport &dialog)
{
    const int page = dialog.currentId();
    dialog.next();
    QVERIFY2(dialog.currentId() == page + 1, "the step did not advance");
}

// Checking is the one account stored with a non-zero shortcut, and F5 selects it. The key goes to
// the picker's focus proxy, the widget that takes its keyboard input.
void ChooseAccounts(CFrmCsvImport &dialog)
{
    CsvAccountsPage *page = dialog.accountsPage();
    // The bank account by its shortcut, the others through their pickers.
    QTest::keyClick(page->bankPicker()->focusProxy(), Qt::Key_F5);
    page->moneyInPicker()->selectItemById(kSalary);
    page->moneyOutPicker()->selectItemById(kGroceries);
}

// Takes the file with what was detected or remembered and the accounts chosen, to the review.
void ReachReview(CFrmCsvImport &dialog, const QString &path)
{
    // Three steps lead from the file page over columns and accounts to the review.
    dialog.filePage()->loadFile(path);
    Next(dialog);
    Next(dialog);
    ChooseAccounts(dialog);
    Next(dialog);
}

// Reads a column as text for any role. Check states become their numbers, "2" for ticked and "0"
// for unticked, and a cell with no value for the role gives an empty string.
QStringList ReviewColumn(const CFrmCsvImport &dialog, int column, int role = Qt::DisplayRole)
{
    const StatementReviewModel *model = dialog.reviewPage()->model();
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, column).data(role).toString();
    return cells;
}

} // namespace

void TestCsvImport::init()
{
    // A profile remembered by one test would fill in the accounts for the next.
    Workspace::remove(QStringLiteral("CsvImportProfiles"));
    m_file = std::make_unique<TestDataFile>();
    m_file->exec({
        "INSERT INTO ACCOUNTS (ID,PARENT,ACCTYPE,DESCRIPTION,SHORTCUT1,SHORTCUT2,ID_CUR) "
        "VALUES (1,0,2,'Checking',116,0,1)",
        "INSERT INTO ACCOUNTS (ID,PARENT,ACCTYPE,DESCRIPTION,ID_CUR) VALUES (2,0,1,'Salary',1)",
        "INSERT INTO ACCOUNTS (ID,PARENT,ACCTYPE,DESCRIPTION,ID_CUR) VALUES (3,0,4,'Groceries',1)",
        "INSERT INTO DAILYINPUT (ID,OPERID,ACCFROM,ACCTO,OPERTYPE,VALUE,OBSERVATIONS,DATE) "
        "VALUES (5,0,1,3,0,54.3,'typed in by hand','2024-05-03 17:45')",
    });
    m_frame = std::make_unique<CMainFrame>(ScreenFactory());
    ConnectExchangeCommands(*m_frame);
    m_frame->show();
    // The frame opens "Daily input" by itself shortly after it starts; then another screen.
    QTRY_COMPARE(m_frame->navigationTree()->selectedCode(), kDailyInputEntry);
    // Leaving "Daily input" lets a later check tell whether an import brought the frame back to
    // it.
    m_frame->navigationTree()->selectEntry(kAccountsEntry);
}

void TestCsvImport::cleanup()
{
    // The frame goes before the file its screens work on.
    m_frame.reset();
    m_file.reset();
}

QString TestCsvImport::writeStatement(const QString &name, const QByteArray &text)
{
    const QString path = m_file->folder() + u'/' + name;
    QFile file(path);
    // QVERIFY cannot be used here because it returns no value, so a failed or short write ends the
    // program.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Runs "Import CSV..." from the ribbon with `steps` driving its dialog.
void TestCsvImport::importWith(const std::function<void(CFrmCsvImport &)> &steps)
{
    // The steps are registered first, since the dialog opens during the click below and they run
    // while it is open.
    whenDialogOpens<CFrmCsvImport>(steps);
    QTest::mouseClick(m_frame->findChild<QAbstractButton *>(QStringLiteral("command3101")),
                      Qt::LeftButton);
}

void TestCsvImport::importsStatementAndShowsDailyInput()
{
    const QString path = writeStatement(QStringLiteral("may.csv"), kStatement);
    // Answers requests to open a file; for any other kind it returns an empty path.
    SetFileChooser([path](const FileDialogRequest &request) {
        return request.kind == FileDialogRequest::Open ? path : QString();
    });
    // Removes the hook even when a check fails and returns early.
    const auto chooseAgain = qScopeGuard([] { SetFileChooser({}); });
    importWith([](CFrmCsvImport &dialog) {
        clickButton(dialog, "browse");
        QCOMPARE(field<QComboBox>(dialog, "encoding")->currentText(),
                 QStringLiteral("Windows-1252"));
        QCOMPARE(field<QComboBox>(dialog, "separator")->currentIndex(), 1);
        const auto *preview = field<QTableWidget>(dialog, "preview");
        QCOMPARE(preview->rowCount(), 5);
        QCOMPARE(preview->horizontalHeaderItem(1)->text(), QStringLiteral("Empfänger"));
        // The quotes keep the semicolon inside the field.
        QCOMPARE(preview->item(4, 1)->text(), QStringLiteral("Apotheke; Rezept"));
        Next(dialog);

        QCOMPARE(field<QComboBox>(dialog, "dateFormat")->currentText(),
                 QStringLiteral("DD.MM.YYYY"));
        // The amount is the third column but has index 3, so one entry stands ahead of the columns
        // in this box.
        QCOMPARE(field<QComboBox>(dialog, "amountColumn")->currentIndex(), 3);
        QCOMPARE(field<QComboBox>(dialog, "decimalSeparator")->currentIndex(), 1);
        Next(dialog);

        // The page holds the wizard back until its accounts are chosen.
        QVERIFY(!dialog.button(QWizard::NextButton)->isEnabled());
        ChooseAccounts(dialog);
        QCOMPARE(dialog.accountsPage()->bankPicker()->selectedId(), kChecking);
        Next(dialog);

        // Keeps checking the model's consistency until the steps end, so the ticking below is
        // covered as well.
        QAbstractItemModelTester tester(dialog.reviewPage()->model());
        QCOMPARE(ReviewColumn(dialog, StatementReviewModel::Line),
                 (QStringList{"2", "3", "4", "5", "7"}));
        // The likely duplicate starts unticked, while the unreadable line has no check box at all.
        QCOMPARE(ReviewColumn(dialog, StatementReviewModel::Tick, Qt::CheckStateRole),
                 (QStringList{"2", "0", "2", "", "2"}));
        // The sign of the amount decides the direction: money out goes from Checking to Groceries,
        // money in from Salary to Checking.
        QCOMPARE(ReviewColumn(dialog, StatementReviewModel::From),
                 (QStringList{"Checking", "Checking", "Salary", "", "Checking"}));
        // Amounts lose their sign and are shown in the program's own format: "-6,40" becomes 6.40
        // and "3.245,67" becomes 3,245.67.
        QCOMPARE(ReviewColumn(dialog, StatementReviewModel::Value),
                 (QStringList{"6.40", "54.30", "3,245.67", "", "23.45"}));
        QCOMPARE(ReviewColumn(dialog, StatementReviewModel::Note)[1],
                 QStringLiteral("Likely a duplicate"));
        QVERIFY(ReviewColumn(dialog, StatementReviewModel::Note)[3].startsWith(
            QStringLiteral("The date \"32.05.2024\" cannot be read")));

        // A person unticks one more line and ticks it again by its check box.
        StatementReviewModel *model = dialog.reviewPage()->model();
        const QModelIndex last = model->index(4, StatementReviewModel::Tick);
        QVERIFY(model->setData(last, Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(model->tickedCount(), 2);
        QVERIFY(model->setData(last, Qt::Checked, Qt::CheckStateRole));
        // A line that could not be read refuses the tick.
        QVERIFY(!model->setData(model->index(3, StatementReviewModel::Tick), Qt::Checked,
                                Qt::CheckStateRole));
        dialog.button(QWizard::FinishButton)->click();
        QVERIFY(!dialog.isVisible());
    });

    QCOMPARE(storedRows(kStored),
             QStringLiteral("5|2024-05-03 17:45|1|3|0|54.3|typed in by hand;"
                            "6|2024-05-02 00:00|1|3|0|6.4|Bäckerei;"
                            "7|2024-05-10 00:00|2|1|0|3245.67|Arbeitgeber;"
                            "8|2024-05-15 00:00|1|3|0|23.45|Apotheke; Rezept"));
    // The frame may change screens a little after the dialog closes, so the check waits for it.
    QTRY_COMPARE(m_frame->navigationTree()->selectedCode(), kDailyInputEntry);
    const auto profiles =
        StatementProfilesFromText(Workspace::value(QStringLiteral("CsvImportProfiles")).toString());
    // A finished import remembers one profile, with the accounts chosen for it.
    QCOMPARE(profiles.size(), size_t(1));
    QCOMPARE(profiles.front().accounts.moneyOut, kGroceries);
}

void TestCsvImport::nextStatementNeedsOnlyTheFile()
{
    const QString path = writeStatement(QStringLiteral("may.csv"), kStatement);
    importWith([path](CFrmCsvImport &dialog) {
        ReachReview(dialog, path);
        dialog.button(QWizard::FinishButton)->click();
    });
    // Taken after the first import, so it already holds the new bookings.
    const QString before = storedRows(kStored);

    // The same statement again: the remembered choices apply and every line is a duplicate.
    const QString again = writeStatement(QStringLiteral("again.csv"), kStatement);
    importWith([again](CFrmCsvImport &dialog) {
        dialog.filePage()->loadFile(again);
        Next(dialog);
        Next(dialog);
        // Nothing was chosen in this run; the account comes from the remembered profile.
        QCOMPARE(dialog.accountsPage()->moneyOutPicker()->selectedId(), kGroceries);
        Next(dialog);
        QCOMPARE(dialog.reviewPage()->model()->tickedCount(), 0);
        // With no line ticked there is nothing to import, so the wizard cannot be finished.
        QVERIFY(!dialog.button(QWizard::FinishButton)->isEnabled());
    });
    QCOMPARE(storedRows(kStored), before);
}

// The trigger rejects the salary of 3245.67 and lets the smaller amounts pass. RAISE(ABORT) undoes
// just the failing statement, so rows inserted before it would remain unless the import rolled
// them back.
void TestCsvImport::failedImportLeavesTheFileUnchanged()
{
    m_file->exec({"CREATE TRIGGER refuse BEFORE INSERT ON DAILYINPUT WHEN NEW.VALUE > 1000 "
                  "BEGIN SELECT RAISE(ABORT, 'too much'); END"});
    const QString before = storedRows(kStored);
    const QString path = writeStatement(QStringLiteral("may.csv"), kStatement);
    MessageBoxAnswers answers;
    importWith([path](CFrmCsvImport &dialog) {
        ReachReview(dialog, path);
        dialog.button(QWizard::FinishButton)->click();
        // Unlike a successful import, a failed one leaves the wizard open on its review page, so
        // the steps close it themselves.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.currentId(), int(CFrmCsvImport::ReviewPage));
        dialog.reject();
    });
    QCOMPARE(answers.asked().size(), 1);
    QVERIFY2(answers.lastMessage().startsWith(QStringLiteral("Nothing was imported: ")) &&
                 answers.lastMessage().contains(QStringLiteral("too much")),
             qPrintable(answers.lastMessage()));
    QCOMPARE(storedRows(kStored), before);
    // The choices are remembered only once an import has succeeded.
    QVERIFY(Workspace::value(QStringLiteral("CsvImportProfiles")).isNull());
    // The frame does not switch to "Daily input" either.
    QCOMPARE(m_frame->navigationTree()->selectedCode(), kAccountsEntry);
}

// In 1/2 and 3/4 both numbers could be a month, so the data cannot settle the order and the wizard
// has to ask.
void TestCsvImport::ambiguousDatesAreAsked()
{
    const QString path = writeStatement(QStringLiteral("us.csv"), "1/2/2024,-1.50,Coffee\n"
                                                                  "3/4/2024,-2.00,Tea\n");
    importWith([path](CFrmCsvImport &dialog) {
        dialog.filePage()->loadFile(path);
        // The first line already holds a date and an amount, so it is taken as data.
        QVERIFY(!field<QCheckBox>(dialog, "headerLine")->isChecked());
        Next(dialog);
        auto *format = field<QComboBox>(dialog, "dateFormat");
        // No format is preselected, and Next stays disabled until one is chosen.
        QCOMPARE(format->currentIndex(), -1);
        QVERIFY(field<QLabel>(dialog, "dateNote")->text().contains(QStringLiteral("MM/DD/YYYY")));
        QVERIFY(!dialog.button(QWizard::NextButton)->isEnabled());
        format->setCurrentIndex(format->findText(QStringLiteral("MM/DD/YYYY")));
        // setCurrentIndex() does not emit activated(), which Qt sends for a choice by the user, so
        // the test emits it itself.
        emit format->activated(format->currentIndex());
        QVERIFY(dialog.button(QWizard::NextButton)->isEnabled());
        Next(dialog);
        ChooseAccounts(dialog);
        Next(dialog);
        // With the month first, 1/2/2024 is 2 January and 3/4/2024 is 4 March.
        QCOMPARE(ReviewColumn(dialog, StatementReviewModel::Date),
                 (QStringList{"2024-01-02 00:00", "2024-03-04 00:00"}));
    });
}

QTEST_MAIN(TestCsvImport)
#include "test_csvimport.moc"
