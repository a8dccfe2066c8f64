/*
 * Turns a look number into a palette and installs it for the whole application. The palette is
 * built from two colours of the look, the form face and the grid selection, with black and white
 * for text and base.
 */
#include "shell/looks.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "data/stylecolour.h"
#include "shell/gridstyle.h"

namespace {

QColor ToColor(const RgbColour &c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

QPalette LookPalette(int look)
{
    if (!IsLookCommand(look))
        look = kDefaultLook;
    // The face is the forms' background and the selection the grids' own, so that the frame,
    // the forms and their grids agree under every look.
    const QColor face = ToColor(StyleColour(look));
    const QColor selection = GridColoursForLook(look).grid;
    // This constructor works out the roles not set below from the face colour.
    QPalette palette(face, face);
    palette.setColor(QPalette::Base, Qt::white);
    // 104 means 4 percent brighter: a brightness of 200 becomes 208.
    palette.setColor(QPalette::AlternateBase, face.lighter(104));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, face.lighter(108));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, selection.darker(130));
    // A setColor() without a group covers the disabled group too, so these have to follow the
    // general text colours.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, face.darker(170));
    palette.setColor(QPalette::Disabled, QPalette::Text, face.darker(170));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, face.darker(170));
    return palette;
}

void ApplyLook(int look)
{
    // Changing the style restyles every widget, so it is skipped when Fusion is already in use.
    // The palette comes second because a style change can reset it.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(LookPalette(look));
}
