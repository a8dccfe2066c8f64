#pragma once

#include <QIcon>

// The navigation picture of index `picture` (the indices the navigation entries and the entry
// list use); an empty icon for an index without a picture.
QIcon NavigationIcon(int picture);
// One of the frame's own icons by file name without extension ("about", "help" ...).
QIcon FrameIcon(const QString &name);
