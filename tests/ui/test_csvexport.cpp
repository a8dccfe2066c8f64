/*
 * Exports grids, a print preview and a statistics tree to CSV, then parses the file and compares
 * its records with what the screen shows. A hook replaces the file dialog: it returns a path set
 * by the test and records each request. The target folder is shared by the tests, so init clears
 * the export file and installs the hook anew. A failed write and a cancelled dialog are covered
 * too.
 */
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "dailyinputfixture.h"
#include "data/appvalues.h"
#include "finance/ui/frmcashmanager.h"
#include "finance/ui/frmcashmangen.h"
#include "finance/ui/frmcashmantotals.h"
#include "messageboxanswers.h"
#include "screentest.h"
#include "shell/columntree.h"
#include "shell/filechooser.h"
#include "shell/printpreview.h"

namespace {

// The header and the three Transactions of the fixture, as the Data view shows them.
const QList<QStringList> kTransactions{
    {"Date", "Type", "From", "To / Oper", "Value", "Observations"},
    {"2009-03-05 00:00", "Transaction", "Assets\\Cash", "Expenses\\Food", "1,234.50",
     "Monthly RENT"},
    {"2009-03-06 10:00", "Transaction", "Salary", "Assets\\Cash", "100.00", "pay"},
    {"2009-04-01 09:00", "Transaction", "Assets\\Cash", "Assets2", "40.00", ""},
};

} // namespace

// "Export CSV..." of the grids, the print preview and the Stats tree, answered through the file
// chooser's hook and read back.
class TestCsvExport : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void filteredDataViewReadsBack();
    void previewWritesWhatTheGridShows();
    void statsTreeHasAColumnPerLevel();
    void failedWriteSaysSoAndLeavesNoFile();
    void cancelledDialogWritesNothing();

  private:
    CFrmCashManager &openView();
    // Answers the next file dialogs with `path` and records what they asked.
    void answerDialogsWith(const QString &path);

    // Owns the form, and with it the view that openView() returns.
    std::unique_ptr<ScreenFixture<CFrmCashManGen>> m_screen;
    // Lives as long as the test object, so a file left by one test is still there for the next
    // unless init removes it.
    QTemporaryDir m_folder;
    QString m_path;
    QList<FileDialogRequest> m_requests;
};

void TestCsvExport::init()
{
    App().applicationLook = 215;
    // Amounts are exported as text in the displayed format, so expected values such as "1,234.50"
    // depend on these two separators.
    App().decimalSeparator = u'.';
    App().thousandsSeparator = u',';
    m_screen = std::make_unique<ScreenFixture<CFrmCashManGen>>();
    m_path = m_folder.filePath(QStringLiteral("export.csv"));
    QFile::remove(m_path);
    m_requests.clear();
    answerDialogsWith(m_path);
}

void TestCsvExport::cleanup()
{
    // The hook is global and its lambda holds this object, so it is taken out after each test.
    SetFileChooser({});
    m_screen.reset();
}

CFrmCashManager &TestCsvExport::openView()
{
    // The fixture's rows go in before the form opens, so the view finds them.
    m_screen->file.exec(DailyInputFixture());
    return *m_screen->open().dataView();
}

void TestCsvExport::answerDialogsWith(const QString &path)
{
    // The path is captured by value: callers may pass a temporary, as cancelledDialogWritesNothing
    // does, and the dialog asks long after this call has returned.
    SetFileChooser([this, path](const FileDialogRequest &request) {
        m_requests << request;
        return path;
    });
}

void TestCsvExport::filteredDataViewReadsBack()
{
    CFrmCashManager &view = openView();
    // Picks the filter entry by its data value 0, not by its position; it leaves the three
    // transactions.
    view.operationFilter()->setCurrentIndex(view.operationFilter()->findData(0));
    QVERIFY(pickFromContextMenu(view.gridView()->viewport(), QStringLiteral("Export CSV...")));
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].kind, FileDialogRequest::Save);
    QVERIFY(m_requests[0].askBeforeReplacing);
    QVERIFY(m_requests[0].filters.startsWith(QStringLiteral("CSV files (*.csv)")));
    QCOMPARE(m_requests[0].defaultSuffix, QStringLiteral("csv"));
    QCOMPARE(csvFileRecords(m_path), kTransactions);

    // Written again over the first file, under a search that leaves one row.
    view.searchField()->setText(QStringLiteral("pay"));
    QVERIFY(pickFromContextMenu(view.gridView()->viewport(), QStringLiteral("Export CSV...")));
    // "pay" occurs only in the salary row, so the header and that one record remain. Leftovers of
    // the longer first file would show up as extra records.
    QCOMPARE(csvFileRecords(m_path), (QList<QStringList>{kTransactions[0], kTransactions[2]}));
}

void TestCsvExport::previewWritesWhatTheGridShows()
{
    CFrmCashManager &view = openView();
    view.operationFilter()->setCurrentIndex(view.operationFilter()->findData(0));
    QTest::mouseClick(field<QPushButton>(view, "print"), Qt::LeftButton);
    auto *preview = qobject_cast<CViewPrintPreview *>(m_screen->host.cover.data());
    QVERIFY(preview);
    // A failing QCOMPARE returns from the test at once; the guard closes the preview on that path
    // as well.
    const auto close = qScopeGuard([preview] { preview->closePreview(); });
    auto *exportCsv = preview->findChild<QAction *>(QStringLiteral("exportCsv"));
    QVERIFY(exportCsv);
    QCOMPARE(exportCsv->text(), QStringLiteral("Export CSV..."));
    exportCsv->trigger();
    QCOMPARE(csvFileRecords(m_path), kTransactions);
}

void TestCsvExport::statsTreeHasAColumnPerLevel()
{
    // Called for the rows it inserts and the form it opens; the view itself is not used here.
    openView();
    m_screen->form->tabs()->setCurrentIndex(1);
    CColumnTree *tree = m_screen->form->statistics()->tree();
    QVERIFY(pickFromContextMenu(tree->viewport(), QStringLiteral("Export CSV...")));
    // A node at depth n has its name in the nth level column and leaves the others empty. Cash is
    // -1,234.50 + 100.00 - 40.00 = -1,174.50, and Assets adds up its children: -1,174.50 - 25.00 +
    // 19.00 = -1,180.50.
    const QList<QStringList> expected{
        {"depth", "Agrupación 1", "Agrupación 2", "Agrupación 3", "Importe"},
        {"1", "Total", "", "", "-1,139.50"},
        {"2", "", "Assets", "", "-1,180.50"},
        {"3", "", "", "Cash", "-1,174.50"},
        {"3", "", "", "Pounds", "-25.00"},
        {"3", "", "", "Dollars", "19.00"},
        {"2", "", "Expenses", "", "-1,234.50"},
        {"3", "", "", "Food", "-1,234.50"},
        {"2", "", "Salary", "", "100.00"},
        {"2", "", "Assets2", "", "40.00"},
    };
    QCOMPARE(csvFileRecords(m_path), expected);
}

void TestCsvExport::failedWriteSaysSoAndLeavesNoFile()
{
    CFrmCashManager &view = openView();
    // The folder "missing" does not exist, so the file cannot be created there.
    const QString path = m_folder.filePath(QStringLiteral("missing/export.csv"));
    answerDialogsWith(path);
    MessageBoxAnswers answers;
    QVERIFY(pickFromContextMenu(view.gridView()->viewport(), QStringLiteral("Export CSV...")));
    QCOMPARE(answers.asked().size(), 1);
    // Only the start of the message is compared; what follows the path is left open.
    QVERIFY2(answers.lastMessage().startsWith(
                 QStringLiteral("The CSV file could not be written:\n%1\n").arg(path)),
             qPrintable(answers.lastMessage()));
    QVERIFY(!QFile::exists(path));
    // The export must not create the folder to make the write succeed.
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("missing"))));
}

void TestCsvExport::cancelledDialogWritesNothing()
{
    CFrmCashManager &view = openView();
    // An empty path stands for a cancelled dialog.
    answerDialogsWith(QString());
    MessageBoxAnswers answers;
    QVERIFY(pickFromContextMenu(view.gridView()->viewport(), QStringLiteral("Export CSV...")));
    // Shows that the dialog really was asked, so the empty folder below is not the result of a
    // menu entry that did nothing.
    QCOMPARE(m_requests.size(), 1);
    QVERIFY(answers.asked().isEmpty());
    QVERIFY(QDir(m_folder.path()).isEmpty());
}

QTEST_MAIN(TestCsvExport)
#include "test_csvexport.moc"
