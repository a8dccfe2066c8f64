#pragma once

#include "shell/kiticon.h"

class QAbstractButton;

// Gives the button the current look's background; while the pointer is over it, it shows the
// ordinary button face instead.
void StyleButton(QAbstractButton *button);
// Gives the button the icon of `role`, greyed unless the pointer is over it, then styles it.
void StyleIconButton(QAbstractButton *button, KitIcon role);
void StyleCommandButtons(QAbstractButton *add, QAbstractButton *modify, QAbstractButton *remove,
                         QAbstractButton *print);
void StyleOkCancelButtons(QAbstractButton *ok, QAbstractButton *cancel);
