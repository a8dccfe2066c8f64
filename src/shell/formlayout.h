#pragma once

#include <initializer_list>

#include <QSize>

class QWidget;

// Lays a list form out on resize: the grid keeps its top left corner and fills the space left of
// the button column, which keeps to the right edge. Sizes below 300 pixels wide change nothing.
void LayoutFormWithButtons(QSize form, QWidget *grid, std::initializer_list<QWidget *> buttons);
