/*
 * Translates between stored key codes, Qt key values and the names shown to the user, all from one
 * constant table sorted by code. Going from a code, KeyNameText, ShortcutText and qtKeyFromVk use
 * the binary search in FindVk; going from a Qt key, vkFromQtKey uses the linear scan in FindQtKey,
 * which also knows a few aliases. A key that is not in the table comes back as 0 or as an empty
 * text, and callers must be ready for that.
 */
#include "data/keynames.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <Qt>

namespace {

// One row of the table. The name is a view of a string literal, so it stays valid for the whole
// run.
struct StoredKey
{
    int vk;
    // Keys of the numeric pad carry the keypad bit here, which keeps "5" (53) apart from "Num 5"
    // (101) although both are Qt::Key_5.
    int qtKey;
    std::string_view name;
};

// Held as an int so that or-ing it to a Qt::Key gives the plain int that qtKey stores.
constexpr int kKeypad = Qt::KeypadModifier;

// Sorted by key code.
constexpr std::array kKeys{
    StoredKey{8, Qt::Key_Backspace, "Backspace"},
    StoredKey{9, Qt::Key_Tab, "Tab"},
    StoredKey{12, Qt::Key_Clear, "Clear"},
    StoredKey{13, Qt::Key_Return, "Enter"},
    StoredKey{19, Qt::Key_Pause, "Pause"},
    StoredKey{20, Qt::Key_CapsLock, "Caps Lock"},
    StoredKey{27, Qt::Key_Escape, "Esc"},
    StoredKey{32, Qt::Key_Space, "Space"},
    StoredKey{33, Qt::Key_PageUp, "Page Up"},
    StoredKey{34, Qt::Key_PageDown, "Page Down"},
    StoredKey{35, Qt::Key_End, "End"},
    StoredKey{36, Qt::Key_Home, "Home"},
    StoredKey{37, Qt::Key_Left, "Left"},
    StoredKey{38, Qt::Key_Up, "Up"},
    StoredKey{39, Qt::Key_Right, "Right"},
    StoredKey{40, Qt::Key_Down, "Down"},
    StoredKey{44, Qt::Key_Print, "Print Screen"},
    StoredKey{45, Qt::Key_Insert, "Insert"},
    StoredKey{46, Qt::Key_Delete, "Delete"},
    StoredKey{48, Qt::Key_0, "0"},
    StoredKey{49, Qt::Key_1, "1"},
    StoredKey{50, Qt::Key_2, "2"},
    StoredKey{51, Qt::Key_3, "3"},
    StoredKey{52, Qt::Key_4, "4"},
    StoredKey{53, Qt::Key_5, "5"},
    StoredKey{54, Qt::Key_6, "6"},
    StoredKey{55, Qt::Key_7, "7"},
    StoredKey{56, Qt::Key_8, "8"},
    StoredKey{57, Qt::Key_9, "9"},
    StoredKey{65, Qt::Key_A, "A"},
    StoredKey{66, Qt::Key_B, "B"},
    StoredKey{67, Qt::Key_C, "C"},
    StoredKey{68, Qt::Key_D, "D"},
    StoredKey{69, Qt::Key_E, "E"},
    StoredKey{70, Qt::Key_F, "F"},
    StoredKey{71, Qt::Key_G, "G"},
    StoredKey{72, Qt::Key_H, "H"},
    StoredKey{73, Qt::Key_I, "I"},
    StoredKey{74, Qt::Key_J, "J"},
    StoredKey{75, Qt::Key_K, "K"},
    StoredKey{76, Qt::Key_L, "L"},
    StoredKey{77, Qt::Key_M, "M"},
    StoredKey{78, Qt::Key_N, "N"},
    StoredKey{79, Qt::Key_O, "O"},
    StoredKey{80, Qt::Key_P, "P"},
    StoredKey{81, Qt::Key_Q, "Q"},
    StoredKey{82, Qt::Key_R, "R"},
    StoredKey{83, Qt::Key_S, "S"},
    StoredKey{84, Qt::Key_T, "T"},
    StoredKey{85, Qt::Key_U, "U"},
    StoredKey{86, Qt::Key_V, "V"},
    StoredKey{87, Qt::Key_W, "W"},
    StoredKey{88, Qt::Key_X, "X"},
    StoredKey{89, Qt::Key_Y, "Y"},
    StoredKey{90, Qt::Key_Z, "Z"},
    StoredKey{93, Qt::Key_Menu, "Application"},
    StoredKey{96, Qt::Key_0 | kKeypad, "Num 0"},
    StoredKey{97, Qt::Key_1 | kKeypad, "Num 1"},
    StoredKey{98, Qt::Key_2 | kKeypad, "Num 2"},
    StoredKey{99, Qt::Key_3 | kKeypad, "Num 3"},
    StoredKey{100, Qt::Key_4 | kKeypad, "Num 4"},
    StoredKey{101, Qt::Key_5 | kKeypad, "Num 5"},
    StoredKey{102, Qt::Key_6 | kKeypad, "Num 6"},
    StoredKey{103, Qt::Key_7 | kKeypad, "Num 7"},
    StoredKey{104, Qt::Key_8 | kKeypad, "Num 8"},
    StoredKey{105, Qt::Key_9 | kKeypad, "Num 9"},
    StoredKey{106, Qt::Key_Asterisk | kKeypad, "Num *"},
    StoredKey{107, Qt::Key_Plus | kKeypad, "Num +"},
    StoredKey{109, Qt::Key_Minus | kKeypad, "Num -"},
    StoredKey{110, Qt::Key_Period | kKeypad, "Num ."},
    StoredKey{111, Qt::Key_Slash | kKeypad, "Num /"},
    StoredKey{112, Qt::Key_F1, "F1"},
    StoredKey{113, Qt::Key_F2, "F2"},
    StoredKey{114, Qt::Key_F3, "F3"},
    StoredKey{115, Qt::Key_F4, "F4"},
    StoredKey{116, Qt::Key_F5, "F5"},
    StoredKey{117, Qt::Key_F6, "F6"},
    StoredKey{118, Qt::Key_F7, "F7"},
    StoredKey{119, Qt::Key_F8, "F8"},
    StoredKey{120, Qt::Key_F9, "F9"},
    StoredKey{121, Qt::Key_F10, "F10"},
    StoredKey{122, Qt::Key_F11, "F11"},
    StoredKey{123, Qt::Key_F12, "F12"},
    StoredKey{124, Qt::Key_F13, "F13"},
    StoredKey{125, Qt::Key_F14, "F14"},
    StoredKey{126, Qt::Key_F15, "F15"},
    StoredKey{127, Qt::Key_F16, "F16"},
    StoredKey{128, Qt::Key_F17, "F17"},
    StoredKey{129, Qt::Key_F18, "F18"},
    StoredKey{130, Qt::Key_F19, "F19"},
    StoredKey{131, Qt::Key_F20, "F20"},
    StoredKey{132, Qt::Key_F21, "F21"},
    StoredKey{133, Qt::Key_F22, "F22"},
    StoredKey{134, Qt::Key_F23, "F23"},
    StoredKey{135, Qt::Key_F24, "F24"},
    StoredKey{144, Qt::Key_NumLock, "Num Lock"},
    StoredKey{145, Qt::Key_ScrollLock, "Scroll Lock"},
    StoredKey{186, Qt::Key_Semicolon, ";"},
    StoredKey{187, Qt::Key_Equal, "="},
    StoredKey{188, Qt::Key_Comma, ","},
    StoredKey{189, Qt::Key_Minus, "-"},
    StoredKey{190, Qt::Key_Period, "."},
    StoredKey{191, Qt::Key_Slash, "/"},
    StoredKey{192, Qt::Key_QuoteLeft, "`"},
    StoredKey{219, Qt::Key_BracketLeft, "["},
    StoredKey{220, Qt::Key_Backslash, "\\"},
    StoredKey{221, Qt::Key_BracketRight, "]"},
    StoredKey{222, Qt::Key_Apostrophe, "'"},
};

// A new name longer than this stops the build at the second assertion below; the longest at
// present is "Print Screen" with 12 characters.
constexpr size_t kMaxNameLength = 18;

// FindVk's binary search depends on this order, so a row added in the wrong place fails to compile
// instead of making keys unfindable. Equal codes would pass the check, and FindVk would then
// return the first of them.
static_assert(std::is_sorted(kKeys.begin(), kKeys.end(),
                             [](const StoredKey &a, const StoredKey &b) { return a.vk < b.vk; }));
static_assert(std::all_of(kKeys.begin(), kKeys.end(),
                          [](const StoredKey &k) { return k.name.size() <= kMaxNameLength; }));

// Returns a pointer into the constant table, or null for a code without a row.
const StoredKey *FindVk(int vk)
{
    const auto it = std::lower_bound(kKeys.begin(), kKeys.end(), vk,
                                     [](const StoredKey &k, int code) { return k.vk < code; });
    // lower_bound gives the first row not below the code, which need not be a match: 10 lands on
    // the row for 12 and yields null. The end test comes first because a code above 222 leaves
    // nothing to read.
    return it != kKeys.end() && it->vk == vk ? &*it : nullptr;
}

// Qt keys that have no entry of their own but stand for a stored key.
constexpr std::pair<int, int> kQtAliases[] = {
    {Qt::Key_Enter | kKeypad, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Backtab, 9},
};

// Expects a Qt key whose only possible modifier is the keypad bit. The result 0 can mean "not
// found" because the lowest code in the table is 8.
int FindQtKey(int qtKey)
{
    const auto it = std::find_if(kKeys.begin(), kKeys.end(),
                                 [qtKey](const StoredKey &k) { return k.qtKey == qtKey; });
    if (it != kKeys.end())
        return it->vk;
    // Aliases work in this direction only: both Enter values give 13, but 13 leads back to
    // Qt::Key_Return.
    const auto alias = std::find_if(std::begin(kQtAliases), std::end(kQtAliases),
                                    [qtKey](const auto &a) { return a.first == qtKey; });
    return alias == std::end(kQtAliases) ? 0 : alias->second;
}

constexpr int kExtendedKeyBit = 8;

// Prefixes are matched by the whole modifier value and not bit by bit, so a combination needs a
// row of its own, as 6 (2 and 4 together) has. A value without a row adds no prefix.
struct ModifierPrefix
{
    int modifiers;
    const char *prefix;
};

constexpr ModifierPrefix kPrefixes[] = {
    {2, "Ctrl + "},
    {4, "Alt + "},
    {6, "Ctrl + Alt + "},
};

} // namespace

QString KeyNameText(int vk)
{
    const StoredKey *key = FindVk(vk);
    // The length is passed along because a string_view does not promise a terminating zero.
    return key ? QString::fromLatin1(key->name.data(), key->name.size()) : QString();
}

QString ShortcutText(int vk, int modifiers)
{
    const QString name = KeyNameText(vk);
    // An unknown key stays empty even with modifiers, so a prefix is never shown without a key
    // name.
    if (name.isEmpty())
        return name;
    // The hot-key field marks Home, the arrows and the like as extended keys (8); that says
    // which key it is, not which modifiers were held.
    const int held = modifiers & ~kExtendedKeyBit;
    // For code 36 and modifiers 10, clearing the 8 leaves 2, and the text is "Ctrl + Home".
    const auto it = std::find_if(std::begin(kPrefixes), std::end(kPrefixes),
                                 [held](const ModifierPrefix &p) { return p.modifiers == held; });
    return it == std::end(kPrefixes) ? name : QLatin1String(it->prefix) + name;
}

int vkFromQtKey(int qtKey)
{
    // Clears Shift, Ctrl, Alt and the other modifier bits but keeps the keypad bit, which the
    // table needs to tell the keys apart. Ctrl with keypad 5 therefore gives 101, and Ctrl with
    // the 5 of the main row gives 53.
    const int key = qtKey & ~(Qt::KeyboardModifierMask & ~kKeypad);
    // The keypad form must be tried first: dropping the bit at once would turn "Num 5" into "5".
    // Keypad Home has no such row, so it falls through to the second search and gives 36.
    if (const int vk = FindQtKey(key))
        return vk;
    // With Num Lock off the keypad sends Home, Left ...: those are the dedicated keys' codes.
    return (key & kKeypad) ? FindQtKey(key & ~kKeypad) : 0;
}

// For numeric pad codes the result includes the keypad bit, so it is not always a bare Qt::Key: 96
// gives Qt::Key_0 with that bit set. Passing the result to vkFromQtKey returns the same code,
// while the opposite round trip can change the key, as Qt::Key_Backtab comes back as Qt::Key_Tab.
int qtKeyFromVk(int vk)
{
    const StoredKey *key = FindVk(vk);
    return key ? key->qtKey : 0;
}
