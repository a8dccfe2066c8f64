/*
 * Shows a grid's pages in a Qt preview widget under a toolbar, and sends the same pages to a
 * printer or a PDF file. StartGridPreview covers the working area and hides the form; closePreview
 * undoes both and schedules the widget's deletion. Page numbers exist in two forms: the whole
 * grid's, from 1, and the preview widget's, which count from the start of the block now drawn;
 * m_blockStart converts between them. Counting, drawing and printing each make a fresh
 * CGridPrinter over m_grid, so the grid must outlive the preview.
 */
#include "shell/printpreview.h"

#include <algorithm>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/stringtable.h"
#include "shell/csvexport.h"
#include "shell/filechooser.h"
#include "shell/formhost.h"
#include "shell/frmmensajebox.h"
#include "shell/gridcsv.h"
#include "shell/gridprinter.h"
#include "shell/gridview.h"

namespace {

constexpr int kPageCounterText = 388;
constexpr int kCloseText = 58112;
constexpr int kTwoPagesText = 58113;
constexpr int kNextText = 58114;
constexpr int kPreviousText = 58115;
constexpr int kPrintText = 58116;
constexpr int kZoomInText = 58117;
constexpr int kZoomOutText = 58118;
constexpr double kZoomStep = 1.25;
// Pages drawn at a time; an even number keeps the pairs of the two-page view.
constexpr int kPagesAtOnce = 20;

} // namespace

// m_printer is declared before m_preview in the class, so it is already built when the preview
// widget takes its address.
CViewPrintPreview::CViewPrintPreview(FormHost &host, QWidget *form, CGridView *grid, int rowCount,
                                     const PrintHeading &heading)
    : m_host(host), m_form(form), m_grid(grid), m_rowCount(rowCount), m_heading(heading),
      m_printer(QPrinter::HighResolution), m_preview(new QPrintPreviewWidget(&m_printer, this))
{
    setObjectName(QStringLiteral("printPreview"));
    auto *tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addAction(addCommand(kPrintText, QStringLiteral("print")));
    tools->addAction(addCommand(kNextText, QStringLiteral("next")));
    tools->addAction(addCommand(kPreviousText, QStringLiteral("previous")));
    m_twoPages = addCommand(kTwoPagesText, QStringLiteral("twoPages"));
    tools->addAction(m_twoPages);
    tools->addAction(addCommand(kZoomInText, QStringLiteral("zoomIn")));
    tools->addAction(addCommand(kZoomOutText, QStringLiteral("zoomOut")));
    auto *pdf = new QAction(tr("&Export PDF..."), this);
    pdf->setObjectName(QStringLiteral("exportPdf"));
    pdf->setToolTip(tr("Write the pages to a PDF file"));
    tools->addAction(pdf);
    auto *csv = new QAction(tr("Export CSV..."), this);
    csv->setObjectName(QStringLiteral("exportCsv"));
    csv->setToolTip(tr("Write the rows to a CSV file"));
    tools->addAction(csv);
    tools->addAction(addCommand(kCloseText, QStringLiteral("close")));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_preview, 1);

    // The total has to be counted apart, because the preview widget knows only the pages of the
    // block it was given.
    m_pageCount = CGridPrinter(m_grid, m_heading).pageCount(&m_printer);
    // The widget asks for its pages through this signal and gets one block: 21 to 40 when
    // m_blockStart is 21. The end may lie past the last page, as with 45 pages, where the third
    // block asks for 41 to 60.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        CGridPrinter(m_grid, m_heading)
            .printPages(printer, m_blockStart, m_blockStart + kPagesAtOnce - 1);
    });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this,
            &CViewPrintPreview::showPageCounter);
    // The actions are found again by the object names given above, so a name must be changed in
    // both places or the connection is not made.
    connect(findChild<QAction *>(QStringLiteral("print")), &QAction::triggered, this,
            &CViewPrintPreview::printGrid);
    connect(findChild<QAction *>(QStringLiteral("next")), &QAction::triggered, this,
            &CViewPrintPreview::nextPage);
    connect(findChild<QAction *>(QStringLiteral("previous")), &QAction::triggered, this,
            &CViewPrintPreview::previousPage);
    connect(m_twoPages, &QAction::triggered, this, &CViewPrintPreview::toggleTwoPages);
    connect(findChild<QAction *>(QStringLiteral("zoomIn")), &QAction::triggered, this,
            [this] { m_preview->zoomIn(kZoomStep); });
    connect(findChild<QAction *>(QStringLiteral("zoomOut")), &QAction::triggered, this,
            [this] { m_preview->zoomOut(kZoomStep); });
    connect(pdf, &QAction::triggered, this, &CViewPrintPreview::exportPdfAsked);
    connect(csv, &QAction::triggered, this, [this] { ExportCsvAsked(GridCsvRecords(*m_grid)); });
    connect(findChild<QAction *>(QStringLiteral("close")), &QAction::triggered, this,
            &CViewPrintPreview::closePreview);
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    // Escape closes the preview while the focus is on it or on one of its children, and stays free
    // for other widgets of the window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &CViewPrintPreview::closePreview);
}

QAction *CViewPrintPreview::addCommand(int textNumber, const QString &name)
{
    // The numbered texts hold the tooltip, a line break and the button's text.
    const QStringList parts = LoadText(textNumber).split(QLatin1Char('\n'));
    // value() gives an empty string when the text has no line break, where an index would run past
    // the list.
    auto *action = new QAction(parts.value(1), this);
    action->setObjectName(name);
    action->setToolTip(parts.value(0));
    return action;
}

int CViewPrintPreview::currentPage() const
{
    // With the block starting at 21 and the widget on its page 3, this is 21 - 1 + 3 = 23.
    return m_blockStart - 1 + m_preview->currentPage();
}

int CViewPrintPreview::pageCount() const
{
    return m_pageCount;
}

void CViewPrintPreview::showPage(int page)
{
    // The clamp lets nextPage and previousPage step without a check: at either end the page stays
    // as it is.
    page = std::clamp(page, 1, m_pageCount);
    // Integer division finds the block: page 45 gives 44 / 20 * 20 + 1 = 41, while page 40 gives
    // 39 / 20 * 20 + 1 = 21.
    const int blockStart = (page - 1) / kPagesAtOnce * kPagesAtOnce + 1;
    if (blockStart != m_blockStart) {
        // The start must be set before the update, because the paint handler reads it to know
        // which pages to draw.
        m_blockStart = blockStart;
        m_preview->updatePreview();
    }
    // The widget counts within the block, so page 45 of the block from 41 is its page 5.
    m_preview->setCurrentPage(page - m_blockStart + 1);
    // setCurrentPage() does not report the change itself.
    showPageCounter();
}

void CViewPrintPreview::showPageCounter()
{
    // The loaded text is itself the printf format, so its conversions must fit two int arguments:
    // the current page, then the count.
    m_host.setStatusText(QString::asprintf(LoadText(kPageCounterText).toUtf8().constData(),
                                           currentPage(), pageCount()));
}

void CViewPrintPreview::nextPage()
{
    showPage(currentPage() + 1);
}

void CViewPrintPreview::previousPage()
{
    showPage(currentPage() - 1);
}

void CViewPrintPreview::toggleTwoPages()
{
    // This is the mode being entered, not the one shown now.
    const bool twoPages = m_preview->viewMode() == QPrintPreviewWidget::SinglePageView;
    m_preview->setViewMode(twoPages ? QPrintPreviewWidget::FacingPagesView
                                    : QPrintPreviewWidget::SinglePageView);
    // The button names the view that the next click leads to.
    m_twoPages->setText(twoPages ? tr("&One Page")
                                 : LoadText(kTwoPagesText).section(QLatin1Char('\n'), 1));
}

void CViewPrintPreview::printGrid()
{
    // The dialog edits m_printer itself, so what is chosen here reaches the preview as well.
    QPrintDialog dialog(&m_printer, this);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    CGridPrinter(m_grid, m_heading).print(&m_printer);
    // The range chosen was for this print; the preview, drawn on the same printer, shows all,
    // on the paper the dialog may have changed.
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setFromTo(0, 0);
    // Other paper can change how many pages the rows need, so the count is taken again. The
    // preview returns to the first block because the old block might start past the new last page.
    m_pageCount = CGridPrinter(m_grid, m_heading).pageCount(&m_printer);
    m_blockStart = 1;
    m_preview->updatePreview();
}

bool CViewPrintPreview::exportPdf(const QString &path)
{
    // A printer of its own keeps the PDF format and file name off m_printer, which the preview and
    // the print dialog go on using. Only the page layout is copied, so the PDF has the paper and
    // margins of the preview.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(m_printer.pageLayout());
    pdf.setOutputFileName(path);
    return CGridPrinter(m_grid, m_heading).print(&pdf);
}

void CViewPrintPreview::exportPdfAsked()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = tr("Export PDF");
    request.filters = tr("PDF files (*.pdf)");
    request.folder = QDir::homePath();
    request.askBeforeReplacing = true;
    request.defaultSuffix = QStringLiteral("pdf");
    const QString chosen = ChooseFile(request);
    // An empty path means that no file was chosen, and nothing is written.
    if (!chosen.isEmpty())
        exportPdfTo(chosen);
}

QString CViewPrintPreview::exportPdfTo(const QString &chosen)
{
    // The name is completed first and then made absolute, so the message and the result name the
    // file really written, even when only "list" was given.
    const QString path = QFileInfo(CompletePdfFileName(chosen)).absoluteFilePath();
    if (exportPdf(path))
        ShowMessageBox(tr("The pages were written to \"%1\".").arg(path), QString(), 0);
    else
        ShowMessageBox(tr("The PDF file could not be written:\n%1").arg(path), QString(), 0);
    return path;
}

void CViewPrintPreview::closePreview()
{
    // The row count replaces the page counter that the preview left on the status bar.
    m_host.ShowRowCount(m_rowCount);
    m_host.uncoverWorkView(this);
    m_form->show();
    m_form->setFocus();
    hide();
    // Deletion waits for the event loop, because this slot runs from a signal of a child action or
    // shortcut that an immediate delete would destroy.
    deleteLater();
}

// The returned pointer is good only until the preview closes, since closePreview has the object
// deleted.
CViewPrintPreview *StartGridPreview(FormHost &host, QWidget *form, CGridView *grid, int rowCount,
                                    const PrintHeading &heading)
{
    auto *preview = new CViewPrintPreview(host, form, grid, rowCount, heading);
    host.coverWorkView(preview);
    form->hide();
    preview->setFocus();
    return preview;
}

QString CompletePdfFileName(const QString &path)
{
    // Only the last suffix counts: "list.PDF" stays as it is, and "list.txt" becomes
    // "list.txt.pdf".
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
               ? path
               : path + QStringLiteral(".pdf");
}
