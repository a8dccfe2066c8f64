/*
 * Lets a text field take part in a dialog's Tab order and still accept line breaks and tabs typed
 * with Ctrl.
 */
#include "shell/multilinefield.h"

#include <QKeyEvent>

CMultiLineField::CMultiLineField(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void CMultiLineField::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    if (ctrl && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    // Needed because tabChangesFocus gives the plain Tab to the focus.
    if (ctrl && key == Qt::Key_Tab) {
        insertPlainText(QStringLiteral("\t"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
