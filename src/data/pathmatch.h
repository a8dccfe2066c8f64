#pragma once

#include <QString>

// True when `chosenPath` is empty, or `cell` is that path or lies below it (the path followed
// by "\"). Letter case counts. Work admits Work and Work\Clients, not Workshop.
bool PathMatches(const QString &cell, const QString &chosenPath);
