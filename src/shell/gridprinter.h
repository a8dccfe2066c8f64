#pragma once

#include <QList>

#include "shell/printheading.h"

class CGridView;
class QPainter;
class QPrinter;

// Prints a grid as a paged table: its shown rows in the order shown and its visible columns, the
// heading and the header on every page, the columns fitted to the page width in the grid's
// proportions, a page number at the foot.
class CGridPrinter
{
  public:
    explicit CGridPrinter(const CGridView *grid, PrintHeading heading = {});

    int pageCount(QPrinter *printer) const;
    // Prints the printer's page range (every page when it has none); false when the printer
    // or its output file could not be opened.
    bool print(QPrinter *printer) const;
    // Prints the pages `first` to `last` (from 1; cut to the pages there are), numbered as in
    // the whole print.
    bool printPages(QPrinter *printer, int first, int last) const;

  private:
    struct PageMetrics;
    PageMetrics metricsFor(QPrinter *printer) const;
    void paintPage(QPainter &painter, const PageMetrics &metrics, int page, int pages) const;

    void paintHeading(QPainter &painter, const PageMetrics &metrics) const;

    const CGridView *m_grid;
    QStringList m_heading; // its lines
    QList<int> m_columns;  // the visible columns, left to right
};
