#pragma once

#include <QColor>

class CGridView;

// The colours of the list grids under a look (the look command numbers 210 to 218).
struct GridColours
{
    QColor grid;   // selection background
    QColor header; // the grid colour darker by 30 in each channel
    QColor evenRowTint;
    QColor oddRowTint;
};

GridColours GridColoursForLook(int look);

// Clears the selection and the rows and colours the grid for the current look; the header
// gets white bold 11-pixel Tahoma (or the nearest sans font).
void InitStyledGrid(CGridView *grid);
// Recolours a filled grid after a change of look.
void RestyleGrid(CGridView *grid);
