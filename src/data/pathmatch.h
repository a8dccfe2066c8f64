#pragma once

#include <optional>

#include <QString>

// The fault of a name that a path would hold: a "\" in it would make the path name another
// record ("Assets\Cash" at the top level reads as Cash under Assets). Editors check it last.
std::optional<QString> PathNameFault(const QString &name);

// True when `chosenPath` is empty, or `cell` is that path or lies below it (the path followed
// by "\"). Letter case counts. Work admits Work and Work\Clients, not Workshop.
bool PathMatches(const QString &cell, const QString &chosenPath);

// PathMatches worked out while a path is built from its names, top down, so that a whole path
// list is judged in one pass without making any path's text: how much of the chosen path,
// followed by "\", the path built so far agrees with.
struct PathMatchState
{
    qsizetype agreed = 0;
    bool diverged = false;
};
// The state after the next name of the path; `first` while the path is empty, when no "\"
// goes before the name.
PathMatchState NextPathMatchState(PathMatchState state, const QString &chosenPath,
                                  const QString &name, bool first);
// PathMatches of the path whose names led to `state`.
bool PathMatchesState(PathMatchState state, const QString &chosenPath);
