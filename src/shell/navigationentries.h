#pragma once

#include <span>
#include <vector>

// One entry of the navigation tree. Codes 1 to 5 are groups that list their children; higher
// codes are screens. Texts are string-table numbers; pictures index the navigation icons.
struct NavigationEntry
{
    int code;
    int parent; // 0 at the top
    int textNumber;
    int picture;
    int captionNumber;
    int argument;  // handed to the screen when it starts (the category type), else 0
    int helpTopic; // help topic number while the entry is shown
};

constexpr int kClosedGroupPicture = 10;
constexpr int kOpenGroupPicture = 16;
constexpr int kMainEntry = 1;
constexpr int kDailyInputEntry = 10;

// All entries in insertion order: each entry follows its parent.
std::span<const NavigationEntry> NavigationEntries();
// The entry of `code`, or nullptr.
const NavigationEntry *FindNavigationEntry(int code);
bool IsNavigationGroup(int code);
// The direct children of `code` in tree order.
std::vector<const NavigationEntry *> NavigationChildren(int code);
