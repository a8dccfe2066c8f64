/*
 * Holds the navigation tree as one flat constant table and searches it from start to end. The
 * pointers and the span handed out refer to that table, so they stay valid as long as the program
 * runs.
 */
#include "shell/navigationentries.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kGroupCaption = 501;

// The order matters: children are listed, and list rows counted, as they stand here.
constexpr std::array kEntries{
    NavigationEntry{1, 0, 110, kClosedGroupPicture, kGroupCaption, 0, 0},
    NavigationEntry{2, 1, 111, kClosedGroupPicture, kGroupCaption, 0, 0},
    NavigationEntry{10, 2, 101, 27, 127, 0, 131209},
    NavigationEntry{11, 2, 102, 38, 129, 0, 131207},
    NavigationEntry{12, 2, 103, 28, 130, 0, 131205},
    NavigationEntry{3, 1, 105, kClosedGroupPicture, kGroupCaption, 0, 0},
    NavigationEntry{20, 3, 104, 23, 131, 1, 0},
    NavigationEntry{21, 3, 105, 14, 132, 0, 0},
    NavigationEntry{4, 1, 107, kClosedGroupPicture, kGroupCaption, 0, 0},
    NavigationEntry{30, 4, 106, 32, 133, 2, 0},
    NavigationEntry{31, 4, 107, 0, 134, 0, 0},
    NavigationEntry{5, 1, 109, kClosedGroupPicture, kGroupCaption, 0, 0},
    NavigationEntry{40, 5, 108, 3, 135, 3, 0},
    NavigationEntry{41, 5, 109, 4, 136, 0, 0},
};

} // namespace

std::span<const NavigationEntry> NavigationEntries()
{
    return kEntries;
}

const NavigationEntry *FindNavigationEntry(int code)
{
    const auto it = std::find_if(kEntries.begin(), kEntries.end(),
                                 [code](const NavigationEntry &e) { return e.code == code; });
    return it == kEntries.end() ? nullptr : &*it;
}

bool IsNavigationGroup(int code)
{
    // Has to agree with the table: a group numbered outside 1 to 5 would be treated as a screen.
    return code >= 1 && code <= 5;
}

std::vector<const NavigationEntry *> NavigationChildren(int code)
{
    std::vector<const NavigationEntry *> children;
    // Code 3 gives 20 and 21, code 0 gives the top entry, and a screen's code gives an empty list.
    for (const NavigationEntry &entry : kEntries) {
        if (entry.parent == code)
            children.push_back(&entry);
    }
    return children;
}
