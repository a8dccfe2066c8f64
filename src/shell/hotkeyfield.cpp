/*
 * Turns key presses into stored hot keys. The field first sorts out the keys that move on, belong
 * to the dialog or clear it; the rest go through HotKeyFromEvent. Every change, typed or set by
 * the program, ends in setHotKey, which keeps the stored key, the text shown and the signal
 * together.
 */
#include "shell/hotkeyfield.h"

#include <algorithm>
#include <iterator>

#include <QKeyEvent>

#include "data/keynames.h"

namespace {

constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
constexpr int kExtended = 8;

// Page Up to Down arrow, Print Screen, Insert, Delete and Num Lock away from the keypad.
constexpr int kExtendedKeys[] = {33, 34, 35, 36, 37, 38, 39, 40, 44, 45, 46, 144};
constexpr int kEnterKey = 13;
constexpr int kDivideKey = 111;

// The keypad reverses the rule: code 13 is extended only from the keypad, code 37 only away from
// it.
bool isExtended(int key, bool keypad)
{
    if (keypad)
        return key == kEnterKey || key == kDivideKey;
    return std::find(std::begin(kExtendedKeys), std::end(kExtendedKeys), key) !=
           std::end(kExtendedKeys);
}

// Modifiers 3 read "Shift + Ctrl + " before the key's name. The extended bit is not shown.
QString hotKeyText(HotKey hotKey)
{
    if (hotKey.key == 0)
        return QString();
    QString text;
    if (hotKey.modifiers & kShift)
        text += QStringLiteral("Shift + ");
    if (hotKey.modifiers & kCtrl)
        text += QStringLiteral("Ctrl + ");
    if (hotKey.modifiers & kAlt)
        text += QStringLiteral("Alt + ");
    return text + KeyNameText(hotKey.key);
}

} // namespace

HotKey HotKeyFromEvent(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool keypad = mods & Qt::KeypadModifier;
    HotKey hotKey;
    // The keypad flag is merged into the code so that the lookup receives it along with the key.
    hotKey.key = vkFromQtKey(event->key() | (keypad ? int(Qt::KeypadModifier) : 0));
    if (mods & Qt::ShiftModifier)
        hotKey.modifiers |= kShift;
    if (mods & Qt::ControlModifier)
        hotKey.modifiers |= kCtrl;
    if (mods & Qt::AltModifier)
        hotKey.modifiers |= kAlt;
    // Without a key the modifier bits may still be set, so callers must test the key.
    if (hotKey.key != 0 && isExtended(hotKey.key, keypad))
        hotKey.modifiers |= kExtended;
    return hotKey;
}

CHotKeyField::CHotKeyField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setPlaceholderText(tr("None"));
}

void CHotKeyField::setHotKey(HotKey hotKey)
{
    // Modifiers without a key are dropped, so an empty field's value is 0. The signal goes out
    // even when nothing changed.
    m_hotKey = hotKey.key == 0 ? HotKey{} : hotKey;
    setText(hotKeyText(m_hotKey));
    emit hotKeyChanged();
}

void CHotKeyField::setValue(int value)
{
    // 0x0370 splits into key 0x70 and modifiers 3; higher bits are ignored.
    setHotKey({value & 0xff, (value >> 8) & 0xff});
}

void CHotKeyField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The keypad flag does not count, so keypad Enter also goes to the dialog.
    const bool plain =
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // As a desktop's hot-key control: the dialog's own keys are not captured.
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        event->ignore();
        return;
    }
    if (plain && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        setHotKey({});
        return;
    }
    // A press without a stored code leaves the old hot key but is still consumed.
    const HotKey pressed = HotKeyFromEvent(event);
    if (pressed.key != 0)
        setHotKey(pressed);
    event->accept();
}
