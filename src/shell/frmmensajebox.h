#pragma once

#include <functional>

#include <QDialog>

class QLabel;
class QPushButton;

// The program's own message box: a message with an information or a confirmation icon and the
// buttons "Aceptar" (result 1) and, for a confirmation, "Cancelar" (result 2). Esc and the close
// box also give 2. It grows with its message up to 60% of the screen; beyond that the message
// scrolls.
class CFrmMensajeBox : public QDialog
{
    Q_OBJECT

  public:
    static constexpr int kAccepted = 1;
    static constexpr int kRefused = 2;

    // `kind` 0 is information (one button), any other value a confirmation.
    CFrmMensajeBox(const QString &message, const QString &caption, int kind,
                   QWidget *parent = nullptr);

    void reject() override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QIcon m_icon;
};

// Shows the box modally over the active window and returns 1 (accepted) or 2 (refused or
// closed). An empty caption shows "Ledgora".
int ShowMessageBox(const QString &message, const QString &caption, int kind);

// Answers ShowMessageBox instead of a person (tests): it gets the message, the caption as shown
// and the kind. An empty function shows the box again.
using MessageBoxAnswerer =
    std::function<int(const QString &message, const QString &caption, int kind)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
