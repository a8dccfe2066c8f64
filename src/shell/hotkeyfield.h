#pragma once

#include <QLineEdit>

class QKeyEvent;

// A key as the shortcut columns store it: the key code of the program's other editions and the
// modifier bits 1 Shift, 2 Ctrl, 4 Alt, 8 for the keys those editions call extended (the
// dedicated arrow and editing keys, keypad Enter and Divide ...).
struct HotKey
{
    int key = 0;
    int modifiers = 0;
};

// The key and modifiers of a key press; key 0 for a key that has no stored code (a lone
// modifier, for one).
HotKey HotKeyFromEvent(const QKeyEvent *event);

// A field that captures one key with its modifiers and shows its name. Backspace or Delete
// without modifiers clears it; Tab moves on, Enter and Escape go to the dialog (its default
// button, its cancel), as usual.
class CHotKeyField : public QLineEdit
{
    Q_OBJECT

  public:
    explicit CHotKeyField(QWidget *parent = nullptr);

    HotKey hotKey() const { return m_hotKey; }
    void setHotKey(HotKey hotKey);
    // The key in the low byte, the modifiers in the high byte.
    int value() const { return m_hotKey.key | (m_hotKey.modifiers << 8); }
    void setValue(int value);

  signals:
    void hotKeyChanged();

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    HotKey m_hotKey;
};
