/*
 * Colours a list grid for the application's current look. Both entry points go through
 * applyColours, which takes one base colour per look and spreads it, with the shades derived from
 * it, over the header's style sheet, the selection's palette entry and the model's row tints.
 * InitStyledGrid also empties the grid and sets the header font; RestyleGrid only recolours and
 * repaints.
 */
#include "shell/gridstyle.h"

#include <algorithm>
#include <iterator>

#include <QFont>
#include <QHeaderView>

#include "data/appvalues.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"

namespace {

struct LookGridColour
{
    int look;
    QColor grid;
};

// 215 to 218 are the Office looks' own colours; the others are chosen to match their faces.
const LookGridColour kGridColours[] = {
    {210, QColor(58, 110, 165)},  {211, QColor(106, 140, 203)}, {212, QColor(49, 106, 197)},
    {213, QColor(89, 135, 214)},  {214, QColor(120, 138, 166)}, {215, QColor(100, 130, 209)},
    {216, QColor(110, 112, 114)}, {217, QColor(130, 131, 132)}, {218, QColor(85, 92, 107)},
};

// Serves both as the fallback for unknown looks and as the one look with a bluish even-row tint.
constexpr int kBlueLook = 215;
constexpr int kHeaderDarkening = 30;

// Stops each channel at 0, since a negative one would make the colour invalid. Look 210's (58,
// 110, 165) less 30 gives (28, 80, 135).
QColor darker(const QColor &c, int by)
{
    return QColor(std::max(0, c.red() - by), std::max(0, c.green() - by),
                  std::max(0, c.blue() - by));
}

void applyColours(CGridView *grid)
{
    const GridColours colours = GridColoursForLook(App().applicationLook);
    // The sort arrows are white like the header's text; the style's own would be dark on it.
    grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: white;"
                       " border: none; border-right: 1px solid %2; padding: 0 3px; }"
                       " QHeaderView::up-arrow { image: url(:/icons/kit/sort-up.svg); }"
                       " QHeaderView::down-arrow { image: url(:/icons/kit/sort-down.svg); }")
            .arg(colours.header.name(), colours.grid.name()));
    // Setting the inactive group too keeps the selected row in this colour when the window loses
    // the focus.
    QPalette palette = grid->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, colours.grid);
    grid->setPalette(palette);
    grid->grid()->setTints(colours.evenRowTint, colours.oddRowTint);
}

QFont headerFont()
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(11);
    return font;
}

} // namespace

GridColours GridColoursForLook(int look)
{
    auto it = std::find_if(std::begin(kGridColours), std::end(kGridColours),
                           [look](const LookGridColour &c) { return c.look == look; });
    // The second search must succeed, because its result is used unchecked: the entry for 215 has
    // to stay in the table. An unknown look also gets that entry's row tint.
    if (it == std::end(kGridColours))
        it = std::find_if(std::begin(kGridColours), std::end(kGridColours),
                          [](const LookGridColour &c) { return c.look == kBlueLook; });
    const QColor even = it->look == kBlueLook ? QColor(248, 248, 255) : QColor(245, 245, 245);
    return {it->grid, darker(it->grid, kHeaderDarkening), even, QColor(Qt::white)};
}

void InitStyledGrid(CGridView *grid)
{
    // Clearing the selection leaves the current index in place, so it is reset separately. Both
    // happen before the rows go, so listeners hear of focus row -1 first.
    grid->clearSelection();
    grid->setCurrentIndex(QModelIndex());
    applyColours(grid);
    grid->horizontalHeader()->setFont(headerFont());
    grid->grid()->clearRows();
}

void RestyleGrid(CGridView *grid)
{
    applyColours(grid);
    grid->grid()->repaintAll();
    grid->viewport()->update();
}
