#pragma once

#include <QPrinter>
#include <QWidget>

#include "shell/printheading.h"

class CGridView;
class FormHost;
class QAction;
class QPrintPreviewWidget;

// The print preview of a form's grid. It covers the working area while the form waits hidden,
// shows the page counter on the status bar, prints through the print dialog or to PDF, and on
// closing (its close button or Escape) gives the working area back to the form with its row
// count, then deletes itself. It
// draws a block of pages around the current one at a time, so a grid of a million rows shows
// at once and fills no memory with pages nobody looks at.
class CViewPrintPreview : public QWidget
{
    Q_OBJECT

  public:
    // Every page carries `heading` above the table.
    CViewPrintPreview(FormHost &host, QWidget *form, CGridView *grid, int rowCount,
                      const PrintHeading &heading = {});

    int currentPage() const;
    int pageCount() const;
    // Writes every page to a PDF file; false when the file cannot be written.
    bool exportPdf(const QString &path);
    // Writes every page to the file the user named (".pdf" added to a name without it) and
    // tells where the file went, or why it could not be written; returns the file's path.
    QString exportPdfTo(const QString &chosen);

  public slots:
    void printGrid();
    void closePreview();
    void nextPage();
    void previousPage();

  private:
    // Shows page `page` (from 1), drawing its block of pages first when another block is shown.
    void showPage(int page);
    void showPageCounter();
    void exportPdfAsked();
    void toggleTwoPages();
    QAction *addCommand(int textNumber, const QString &name);

    FormHost &m_host;
    QWidget *m_form;
    CGridView *m_grid;
    int m_rowCount;
    PrintHeading m_heading;
    QPrinter m_printer;
    int m_pageCount = 1;
    int m_blockStart = 1; // the first page of the block drawn
    QPrintPreviewWidget *m_preview;
    QAction *m_twoPages = nullptr;
};

// Starts the preview of `grid` for `form`, whose visible-row count is `rowCount`. The preview
// belongs to itself and ends with its close button.
CViewPrintPreview *StartGridPreview(FormHost &host, QWidget *form, CGridView *grid, int rowCount,
                                    const PrintHeading &heading = {});

// `path` as it is when its file name ends in ".pdf" (in any case), else with ".pdf" appended.
QString CompletePdfFileName(const QString &path);
