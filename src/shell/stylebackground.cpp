/*
 * Turns the current look into a colour at each call, so a widget must be given its background
 * again after the look changes.
 */
#include "shell/stylebackground.h"

#include <QWidget>

#include "data/appvalues.h"
#include "data/stylecolour.h"

QColor StyleBackground()
{
    const RgbColour c = StyleColour(App().applicationLook);
    return QColor(c.red, c.green, c.blue);
}

void PaintStyleBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, StyleBackground());
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
