#pragma once

#include <QPlainTextEdit>

// A field of several lines in an editor. Enter and Ctrl + Enter start a new line; Tab and
// Shift + Tab move on to the next or previous field, as in the rest of the dialog, and
// Ctrl + Tab types a tab.
class CMultiLineField : public QPlainTextEdit
{
    Q_OBJECT

  public:
    explicit CMultiLineField(QWidget *parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};
