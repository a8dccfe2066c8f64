/*
 * Spaces the grid, the buttons and the form's edges by the grid's own x.
 */
#include "shell/formlayout.h"

#include <QWidget>

namespace {
constexpr int kNarrowestLaidOutWidth = 300;
}

void LayoutFormWithButtons(QSize form, QWidget *grid, std::initializer_list<QWidget *> buttons)
{
    if (form.width() < kNarrowestLaidOutWidth || buttons.size() == 0)
        return;
    const int margin = grid->x();
    const int buttonWidth = (*buttons.begin())->width();
    // Form 500, button 100, margin 10: the grid is 370 wide, and buttons start at 390.
    grid->setGeometry(grid->x(), grid->y(), form.width() - buttonWidth - 3 * margin,
                      form.height() - grid->y() - margin);
    for (QWidget *button : buttons)
        button->move(form.width() - buttonWidth - margin, button->y());
}
