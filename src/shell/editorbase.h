#pragma once

#include <QDialog>
#include <QList>

class QFormLayout;
class QPushButton;

// One check of an editor's input: when `failed`, `message` is reported and `focus` gets the
// input focus.
struct EditorCheck
{
    bool failed = false;
    QString message;
    QWidget *focus = nullptr;
};

// A modal record editor: labelled fields over "&OK" and "&Cancel" on the look's background.
// "&OK" runs the checks in order and reports only the first failure, in the program's message
// box, keeping the dialog open; with none it saves and closes. "&Cancel" and Esc change nothing.
class CEditorBase : public QDialog
{
    Q_OBJECT

  public:
    // Form: the fields() layout above the buttons. Placed: no layout at all, for an editor whose
    // controls and buttons stand at fixed positions that it sets itself; fields() is nullptr.
    enum class Layout { Form, Placed };

    // F1 opens the help at `helpTopic`.
    CEditorBase(const QString &caption, int helpTopic, QWidget *parent = nullptr,
                Layout layout = Layout::Form);

    void accept() override;

    QFormLayout *fields() const { return m_fields; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

  protected:
    // The checks in the order they are reported, evaluated on every "&OK".
    virtual QList<EditorCheck> checks() const = 0;
    // Writes the record; runs only when every check passed.
    virtual void save() = 0;

    void showEvent(QShowEvent *event) override;

  private:
    QFormLayout *m_fields;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    bool m_focusGiven = false;
};
