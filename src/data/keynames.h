#pragma once

#include <QString>

// Stored shortcuts keep the key numbering of the program's other editions (A = 65, F5 = 116,
// Page Up = 33 ...) and the modifier bits 1 Shift, 2 Ctrl, 4 Alt, so data files move between them.
// These functions translate those key codes to names and to Qt keys.

// The usual English name of a stored key code ("A", "F5", "Page Up", "Num 5"), at most 18
// characters; empty for 0 and for codes without a name.
QString KeyNameText(int vk);
// The key's name after "Ctrl + ", "Alt + " or "Ctrl + Alt + " for the modifier values 2, 4, 6
// exactly; no prefix for any other value. Empty when the key has no name.
QString ShortcutText(int vk, int modifiers);
// `qtKey` is a Qt::Key, or'ed with Qt::KeypadModifier for keys of the numeric keypad; other
// modifier bits are ignored. 0 when the key has no stored code.
int vkFromQtKey(int qtKey);
// The Qt::Key of a stored key code (with Qt::KeypadModifier for keypad keys), 0 if none.
int qtKeyFromVk(int vk);
