/*
 * Gives the system time until a valid fixed moment is set; a default-constructed QDateTime is
 * invalid.
 */
#include "data/clock.h"

namespace {

QDateTime &fixedNow()
{
    static QDateTime value;
    return value;
}

} // namespace

QDateTime Clock::now()
{
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

void Clock::setFixedNow(const QDateTime &fixed)
{
    fixedNow() = fixed;
}
