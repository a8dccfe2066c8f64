#pragma once

#include <QPalette>

// The nine looks, numbered by their style commands. Each is the Fusion style with its own
// palette; the four Office 2007 looks take the form colours of their style.
constexpr int kFirstLook = 210;
constexpr int kLastLook = 218;
constexpr int kFirstOfficeLook = 215;
constexpr int kDefaultLook = 215;

constexpr bool IsLookCommand(int command)
{
    return command >= kFirstLook && command <= kLastLook;
}

// The palette of `look`; a number that is no look gets the default look's.
QPalette LookPalette(int look);
// Makes `look` the application's style and palette.
void ApplyLook(int look);
