#pragma once

#include "exchange/csvfile.h"

class CGridView;

// What "Export CSV..." writes of a grid: the header line, then the rows the grid shows now in
// its order, each with the cells of its visible columns in their order on screen, as the cells
// show them (a right-aligned cell without the spaces that pad it on the left). The records read
// the grid as they are written: it must not change meanwhile.
CsvRecords GridCsvRecords(const CGridView &view);
