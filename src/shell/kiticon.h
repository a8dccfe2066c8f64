#pragma once

#include <QIcon>

// The roles of the shared button icons. The message box shows Modify as its information icon
// and Delete as its confirmation icon.
enum class KitIcon { Add, Modify, Delete, Print, Ok, Cancel, Search };

QIcon KitIconFor(KitIcon role);
// The same picture in grey, for a button the pointer is not over.
QIcon GreyedKitIcon(KitIcon role);
