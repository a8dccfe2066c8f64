/*
 * Checks the printing of a grid in three ways: straight to PDF through CGridPrinter, through the
 * preview that covers the form, and through the preview's print and export commands. The setup
 * builds a grid that fills exactly three pages, and the expected page counts are worked out from
 * that. PDF files are read back with the command-line tools pdfinfo and pdftotext, which must be
 * installed. A preview takes the place of the form in a FakeFormHost, and closing it shows the
 * form again and reports the row count it was started with.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "fakeformhost.h"
#include "messageboxanswers.h"
#include "shell/filechooser.h"
#include "shell/gridmodel.h"
#include "shell/gridprinter.h"
#include "shell/gridview.h"
#include "shell/printpreview.h"

// A grid printed as pages: header on every page, only shown rows and visible columns, and the
// preview's page counter.
class TestPrintGrid : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void threePagesToPdf();
    void previewCountsPagesAndGivesTheFormBack();
    void printingARangeLeavesThePreviewWhole();
    void longGridIsDrawnABlockAtATime();
    void headingLines_data();
    void headingLines();
    void headingOnEveryPage();
    void exportPdfNamesTheFileAndSaysWhereItWent_data();
    void exportPdfNamesTheFileAndSaysWhereItWent();
    void escapeClosesThePreview();

  private:
    static QString pdfTool(const QStringList &arguments);

    // The form is the parent of the grid, so deleting the form deletes both.
    QWidget *m_form = nullptr;
    CGridView *m_grid = nullptr;
};

// The first argument is the program and the rest are passed to it. A tool that can't be started
// gives an empty string, so a test that looks for some text in the output fails.
QString TestPrintGrid::pdfTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(arguments.first(), arguments.mid(1));
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// A grid whose shown rows fill exactly three pages, with hidden rows and a hidden column that
// must not print.
void TestPrintGrid::init()
{
    m_form = new QWidget;
    m_grid = new CGridView(m_form);
    // A width of 0 hides a column, here Id and Secret, while their cells still hold text.
    m_grid->setColumns({"Id", "Name", "City", "Secret"}, {0, 120, 80, 0});
    CGridModel *model = m_grid->grid();
    // Page counts depend on the resolution and page size, so the measuring printer is set up like
    // the ones that print.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    int shown = 0;
    // Every pass adds one shown and one hidden row until a fourth page begins. The hidden rows
    // must not count, or the three pages would hold fewer shown rows.
    while (CGridPrinter(m_grid).pageCount(&pdf) < 4) {
        model->appendRow({QString::number(++shown), QStringLiteral("Name %1").arg(shown),
                          QStringLiteral("City"), QStringLiteral("SECRETCELL")});
        const int hidden = model->appendRow({"0", "HIDDENROW", "", ""});
        model->setRowShown(hidden, false);
    }
    // Rows count from 1 and the last one is hidden, so the row before it is the shown one that
    // spilled onto page four. With 200 rows, row 199 goes and three full pages remain.
    model->removeDataRow(model->dataRowCount() - 1);
    QCOMPARE(CGridPrinter(m_grid).pageCount(&pdf), 3);
}

void TestPrintGrid::cleanup()
{
    delete m_form;
}

void TestPrintGrid::threePagesToPdf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    QVERIFY(CGridPrinter(m_grid).print(&pdf));

    const QString info = pdfTool({"pdfinfo", path});
    // The line break after the 3 keeps a count such as 30 from matching.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    for (int page = 1; page <= 3; ++page) {
        // The same number for first and last page extracts that page alone; the closing "-" sends
        // the text to standard output.
        const QString text = pdfTool(
            {"pdftotext", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
        QVERIFY2(text.contains(QStringLiteral("Name")) && text.contains(QStringLiteral("City")),
                 qPrintable(text.left(200)));
        QVERIFY(!text.contains(QStringLiteral("HIDDENROW")));
        QVERIFY(!text.contains(QStringLiteral("SECRET")));
    }
    // The line break tells "Name 1" from "Name 10" and the like.
    QVERIFY(pdfTool({"pdftotext", "-f", "1", "-l", "1", path, "-"})
                .contains(QStringLiteral("Name 1\n")));
}

void TestPrintGrid::previewCountsPagesAndGivesTheFormBack()
{
    FakeFormHost host;
    m_form->show();
    // The preview deletes itself after it is closed, and the QPointer then turns null. The 42 is
    // simply a number to recognise when the host gets it back.
    QPointer<CViewPrintPreview> preview = StartGridPreview(host, m_form, m_grid, 42);
    QCOMPARE(host.cover, preview.data());
    QVERIFY(m_form->isHidden());
    // The count is not there at once, so this waits while events are handled.
    QTRY_COMPARE(host.statusText, QStringLiteral("1 of 3 pages"));
    preview->findChild<QAction *>(QStringLiteral("next"))->trigger();
    QCOMPARE(host.statusText, QStringLiteral("2 of 3 pages"));
    preview->findChild<QAction *>(QStringLiteral("previous"))->trigger();
    QCOMPARE(host.statusText, QStringLiteral("1 of 3 pages"));

    QTemporaryDir dir;
    QVERIFY(preview->exportPdf(dir.filePath(QStringLiteral("preview.pdf"))));
    // A missing folder is not created: the export reports failure by returning false.
    QVERIFY(!preview->exportPdf(dir.filePath(QStringLiteral("missing/folder/x.pdf"))));

    preview->findChild<QAction *>(QStringLiteral("close"))->trigger();
    // Comparing the whole list also proves that the host was told just once.
    QCOMPARE(host.rowCounts, QList<int>{42});
    QVERIFY(m_form->isVisible());
    QVERIFY(!host.cover);
    // Deletion comes some time after the close, so this waits for it.
    QTRY_VERIFY(!preview);
}

// The print dialog chooses pages 2 to 3 into a PDF file; the preview still shows all three.
void TestPrintGrid::printingARangeLeavesThePreviewWhole()
{
    FakeFormHost host;
    m_form->show();
    QPointer<CViewPrintPreview> preview = StartGridPreview(host, m_form, m_grid, 42);
    QTRY_COMPARE(host.statusText, QStringLiteral("1 of 3 pages"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("range.pdf"));
    // printGrid blocks while its dialog is open, so this is queued beforehand and runs inside the
    // dialog's event loop. The captured references stay valid because printGrid returns before the
    // test ends. If no print dialog is active, nothing is filled in and the page check below
    // fails.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // These are the object names inside Qt's own print dialog for Unix, which offers no
        // functions to reach the widgets.
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
        dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(path);
        dialog->findChild<QRadioButton *>(QStringLiteral("printRange"))->setChecked(true);
        dialog->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(2);
        dialog->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(3);
        dialog->accept();
    });
    preview->printGrid();
    // Pages 2 to 3 make a file of two pages.
    QVERIFY2(
        pdfTool({"pdfinfo", path}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
        qPrintable(path));

    // The range belongs to that one print: the preview must count three pages again, not two.
    QTRY_COMPARE(preview->pageCount(), 3);
    // Two steps end on page 3, so the preview was still on page 1 after printing.
    preview->findChild<QAction *>(QStringLiteral("next"))->trigger();
    preview->findChild<QAction *>(QStringLiteral("next"))->trigger();
    QCOMPARE(host.statusText, QStringLiteral("3 of 3 pages"));
    preview->findChild<QAction *>(QStringLiteral("close"))->trigger();
}

// Forty-five pages: the preview draws the block of the page shown, never all of them.
void TestPrintGrid::longGridIsDrawnABlockAtATime()
{
    CGridModel *model = m_grid->grid();
    {
        // The batch ends with this block, before the preview reads the grid.
        CGridModel::Batch batch(*model);
        // Taken before the loop, since the added rows are shown as well. The grid starts with
        // three full pages; 14 times as many rows on top make 15 times three, which is 45 pages.
        const int rows = model->shownRowCount();
        for (int i = 0; i < 14 * rows; ++i)
            model->appendRow({"0", QStringLiteral("More %1").arg(i), "", ""});
    }
    FakeFormHost host;
    m_form->show();
    QPointer<CViewPrintPreview> preview = StartGridPreview(host, m_form, m_grid, 1);
    QTRY_COMPARE(host.statusText, QStringLiteral("1 of 45 pages"));
    // Counts the pages held by Qt's preview widget, while the status text counts those of the
    // whole grid.
    const auto drawn = [&] { return preview->findChild<QPrintPreviewWidget *>()->pageCount(); };
    QCOMPARE(drawn(), 20);
    // 25 steps from page 1 lead to page 26, which lies in the second block, pages 21 to 40.
    for (int i = 0; i < 25; ++i)
        preview->nextPage();
    QCOMPARE(host.statusText, QStringLiteral("26 of 45 pages"));
    QCOMPARE(drawn(), 20);
    // 25 more steps would reach page 51, but the preview stops at 45. The last block holds just
    // pages 41 to 45, hence five drawn.
    for (int i = 0; i < 25; ++i)
        preview->nextPage();
    QCOMPARE(host.statusText, QStringLiteral("45 of 45 pages"));
    QCOMPARE(drawn(), 5);
    preview->previousPage();
    QCOMPARE(host.statusText, QStringLiteral("44 of 45 pages"));
    // 30 steps back from 44 give 14, passing from the third block through the second into the
    // first.
    for (int i = 0; i < 30; ++i)
        preview->previousPage();
    QCOMPARE(host.statusText, QStringLiteral("14 of 45 pages"));
    preview->closePreview();
}

void TestPrintGrid::headingLines_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("lines");
    // Without filters the third line is left out, not printed empty.
    QTest::newRow("no filter") << QStringList{}
                               << QStringList{"Daily input", "2024-05-06 07:08 · budget.db"};
    QTest::newRow("filters on one line")
        << QStringList{"Account: Assets\\Banks", "From 2024-01-01"}
        << QStringList{"Daily input", "2024-05-06 07:08 · budget.db",
                       "Account: Assets\\Banks · From 2024-01-01"};
}

void TestPrintGrid::headingLines()
{
    QFETCH(QStringList, filters);
    QFETCH(QStringList, lines);
    // A fixed date and time keeps the expected text the same on any day.
    const PrintHeading heading{"Daily input", QDateTime(QDate(2024, 5, 6), QTime(7, 8)),
                               "budget.db", filters};
    QCOMPARE(heading.lines(), lines);
    // An empty heading gives no lines at all, not even a blank title.
    QVERIFY(PrintHeading().lines().isEmpty());
}

void TestPrintGrid::headingOnEveryPage()
{
    const PrintHeading heading{"Accounts",
                               QDateTime(QDate(2024, 5, 6), QTime(7, 8)),
                               "budget.db",
                               {"Account: Assets\\Banks", "From 2024-01-01"}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("heading.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    const CGridPrinter printer(m_grid, heading);
    // The heading takes room from the rows: the same rows need more pages.
    const int pages = printer.pageCount(&pdf);
    // The grid fills its three pages to the last row, so any room the heading takes pushes rows
    // onto a fourth.
    QVERIFY(pages > 3);
    QVERIFY(printer.print(&pdf));
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfTool(
            {"pdftotext", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
        // The heading must be the first text of the page, above the column titles.
        QVERIFY2(text.startsWith(QStringLiteral("Accounts\n")), qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("2024-05-06 07:08 · budget.db")));
        QVERIFY(text.contains(QStringLiteral("Account: Assets\\Banks · From 2024-01-01")));
        QVERIFY(text.contains(QStringLiteral("City")));
    }
}

void TestPrintGrid::exportPdfNamesTheFileAndSaysWhereItWent_data()
{
    // "chosen" is the name the file dialog returns and "written" the file that must then exist.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("a name without extension") << "report"
                                              << "report.pdf";
    QTest::newRow("a .pdf name") << "report.pdf"
                                 << "report.pdf";
    // The suffix is compared without regard to case, so no second ".pdf" is added.
    QTest::newRow("in capitals") << "REPORT.PDF"
                                 << "REPORT.PDF";
    // A foreign extension is kept and ".pdf" goes after it.
    QTest::newRow("another extension") << "report.txt"
                                       << "report.txt.pdf";
}

void TestPrintGrid::exportPdfNamesTheFileAndSaysWhereItWent()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    FakeFormHost host;
    m_form->show();
    QPointer<CViewPrintPreview> preview = StartGridPreview(host, m_form, m_grid, 42);
    QTemporaryDir dir;
    MessageBoxAnswers answers;
    FileDialogRequest asked;
    // Stands in for the file dialog: it keeps the request for the checks below and answers with a
    // path in the temporary folder.
    SetFileChooser([&](const FileDialogRequest &request) {
        asked = request;
        return dir.filePath(chosen);
    });
    // The chooser is shared by the process and captures local variables, so it must be removed
    // even when a failed check leaves the test early.
    const auto noChooser = qScopeGuard([] { SetFileChooser({}); });
    preview->findChild<QAction *>(QStringLiteral("exportPdf"))->trigger();
    QCOMPARE(asked.defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(asked.askBeforeReplacing);
    QVERIFY(QFileInfo::exists(dir.filePath(written)));
    QCOMPARE(answers.lastMessage(),
             QStringLiteral("The pages were written to \"%1\".").arg(dir.filePath(written)));

    // Goes past the file dialog. The message names "x.pdf", so the suffix is added before the file
    // is opened.
    preview->exportPdfTo(dir.filePath(QStringLiteral("missing/folder/x")));
    QCOMPARE(answers.lastMessage(), QStringLiteral("The PDF file could not be written:\n%1")
                                        .arg(dir.filePath(QStringLiteral("missing/folder/x.pdf"))));
    preview->closePreview();
}

void TestPrintGrid::escapeClosesThePreview()
{
    FakeFormHost host;
    m_form->show();
    QPointer<CViewPrintPreview> preview = StartGridPreview(host, m_form, m_grid, 42);
    // Qt lets a window's shortcuts work only while that window is active.
    QApplication::setActiveWindow(preview);
    // The key goes to the page widget inside the preview, where the focus would be while reading.
    QTest::keyClick(preview->findChild<QPrintPreviewWidget *>(), Qt::Key_Escape);
    QVERIFY(m_form->isVisible());
    // Escape hands the form back just as the close command does.
    QCOMPARE(host.rowCounts, QList<int>{42});
    QTRY_VERIFY(!preview);
}

QTEST_MAIN(TestPrintGrid)
#include "test_printgrid.moc"
