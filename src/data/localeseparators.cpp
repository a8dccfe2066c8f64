/*
 * Reduces the locale's separators, which Qt returns as strings, to single characters; the test for
 * empty comes first because at(0) needs a character.
 */
#include "data/localeseparators.h"

#include <QLocale>

LocaleSeparators SystemLocaleSeparators()
{
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {decimal.isEmpty() ? QChar(u'.') : decimal.at(0),
            group.isEmpty() ? QChar(u' ') : group.at(0)};
}
