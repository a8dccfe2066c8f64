#pragma once

#include <QDateTime>

// "Now" for new records, "Today" and short date texts. Tests fix it with setFixedNow.
namespace Clock {

QDateTime now();
// An invalid QDateTime returns to the system clock.
void setFixedNow(const QDateTime &fixed);

} // namespace Clock
