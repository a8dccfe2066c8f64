#pragma once

#include <QChar>

struct LocaleSeparators
{
    QChar decimal;
    QChar thousands;
};

// The first character of the system locale's decimal and group separators, as the program reads
// them once at start-up ('.' and ' ' where the locale has none).
LocaleSeparators SystemLocaleSeparators();
