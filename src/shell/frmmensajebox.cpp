#include "shell/frmmensajebox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "shell/buttonstyle.h"
#include "shell/stylebackground.h"

namespace {

constexpr QSize kBoxSize(250, 142);
constexpr QRect kFrame(4, 2, 242, 92);
constexpr QRect kMessage(52, 12, 186, 74);
constexpr QRect kAcceptButton(12, 100, 108, 34);
constexpr QRect kRefuseButton(130, 100, 108, 34);
constexpr QPoint kIconAt(10, 15);
constexpr int kIconSize = 32;
// A single button moves nearer the middle.
constexpr int kSingleButtonShift = 65;

MessageBoxAnswerer &answerer()
{
    static MessageBoxAnswerer hook;
    return hook;
}

QString shownCaption(const QString &caption)
{
    return caption.isEmpty() ? QStringLiteral("Ledgora") : caption;
}

} // namespace

CFrmMensajeBox::CFrmMensajeBox(const QString &message, const QString &caption, int kind,
                               QWidget *parent)
    : QDialog(parent), m_icon(KitIconFor(kind == 0 ? KitIcon::Modify : KitIcon::Delete))
{
    setObjectName(QStringLiteral("messageBox"));
    setWindowTitle(shownCaption(caption));
    setFixedSize(kBoxSize);
    PaintStyleBackground(this);

    auto *frame = new QGroupBox(this);
    frame->setGeometry(kFrame);
    auto *text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("message"));
    text->setGeometry(kMessage);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);

    auto *accept = new QPushButton(QStringLiteral("Aceptar"), this);
    accept->setObjectName(QStringLiteral("accept"));
    accept->setDefault(true);
    auto *refuse = new QPushButton(QStringLiteral("Cancelar"), this);
    refuse->setObjectName(QStringLiteral("refuse"));
    accept->setGeometry(kAcceptButton);
    refuse->setGeometry(kRefuseButton);
    StyleOkCancelButtons(accept, refuse);
    if (kind == 0) {
        refuse->hide();
        accept->move(accept->x() + kSingleButtonShift, accept->y());
    }
    connect(accept, &QPushButton::clicked, this, [this] { done(kAccepted); });
    connect(refuse, &QPushButton::clicked, this, [this] { done(kRefused); });
    accept->setFocus();
}

void CFrmMensajeBox::reject()
{
    done(kRefused);
}

void CFrmMensajeBox::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    m_icon.paint(&painter, QRect(kIconAt, QSize(kIconSize, kIconSize)));
}

int ShowMessageBox(const QString &message, const QString &caption, int kind)
{
    if (answerer())
        return answerer()(message, shownCaption(caption), kind);
    CFrmMensajeBox box(message, caption, kind, QApplication::activeWindow());
    // Any result other than "Aceptar" counts as a refusal.
    return box.exec() == CFrmMensajeBox::kAccepted ? CFrmMensajeBox::kAccepted
                                                   : CFrmMensajeBox::kRefused;
}

void SetMessageBoxAnswerer(MessageBoxAnswerer hook)
{
    answerer() = std::move(hook);
}
