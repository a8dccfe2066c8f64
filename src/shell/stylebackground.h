#pragma once

#include <QColor>

class QWidget;

// The current look's background of forms, dialogs and their labels, as a QColor.
QColor StyleBackground();
// Fills the widget's background with it; labels and check boxes on it draw on the same colour.
void PaintStyleBackground(QWidget *widget);
