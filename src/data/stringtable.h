#pragma once

#include <QString>

// The program's numbered texts; empty for a number that has none.
QString LoadText(int number);
