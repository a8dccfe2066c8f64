#include "shell/frmmensajebox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "shell/buttonstyle.h"
#include "shell/stylebackground.h"

namespace {

// The smallest box; a longer message makes it grow up to a share of the screen.
constexpr QSize kMinimumBoxSize(250, 142);
constexpr double kScreenShare = 0.6;
// Around the message: the frame, the icon column on its left and the button row below.
constexpr QMargins kMessageMargins(52, 12, 12, 56);
constexpr QMargins kFrameMargins(4, 2, 4, 48);
// Lines wrap at this width until the box would grow taller than it may.
constexpr int kReadableWidth = 420;
constexpr QSize kButtonSize(108, 34);
constexpr int kButtonGap = 10;
constexpr int kButtonsFromBottom = 42;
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

QSize largestBoxSize(const QWidget *box)
{
    const QScreen *screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize(1024, 768);
    return (QSizeF(available) * kScreenShare).toSize().expandedTo(kMinimumBoxSize);
}

// The message's own size: as narrow as its longest line, wrapped at a readable width, wider
// only when that would be too tall, and no larger than `largest` (it scrolls beyond that).
QSize messageSize(const QLabel *text, QSize largest)
{
    const QSize least = kMinimumBoxSize.shrunkBy(kMessageMargins);
    const QSize most = largest.shrunkBy(kMessageMargins);
    const int natural =
        text->fontMetrics().boundingRect(QRect(0, 0, most.width(), 0), 0, text->text()).width() + 2;
    int width = std::clamp(natural, least.width(),
                           std::max(least.width(), std::min(kReadableWidth, most.width())));
    if (text->heightForWidth(width) > most.height())
        width = most.width();
    const int height = std::clamp(text->heightForWidth(width), least.height(), most.height());
    return {width, height};
}

} // namespace

CFrmMensajeBox::CFrmMensajeBox(const QString &message, const QString &caption, int kind,
                               QWidget *parent)
    : QDialog(parent), m_icon(KitIconFor(kind == 0 ? KitIcon::Modify : KitIcon::Delete))
{
    setObjectName(QStringLiteral("messageBox"));
    setWindowTitle(shownCaption(caption));
    PaintStyleBackground(this);

    auto *frame = new QGroupBox(this);
    auto *text = new QLabel(message);
    text->setObjectName(QStringLiteral("message"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("messageArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    scroll->viewport()->setAutoFillBackground(false);
    text->setAutoFillBackground(false);

    const QSize largest = largestBoxSize(this);
    QSize area = messageSize(text, largest);
    // Decided here: the area's own guess from the label's minimum size shows a bar needlessly.
    const bool scrolls = text->heightForWidth(area.width()) > area.height();
    scroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (scrolls)
        area.rwidth() += scroll->verticalScrollBar()->sizeHint().width();
    const QSize box = area.grownBy(kMessageMargins).expandedTo(kMinimumBoxSize).boundedTo(largest);
    setFixedSize(box);
    frame->setGeometry(QRect(QPoint(), box).marginsRemoved(kFrameMargins));
    scroll->setGeometry(QRect(QPoint(), box).marginsRemoved(kMessageMargins));

    auto *accept = new QPushButton(QStringLiteral("Aceptar"), this);
    accept->setObjectName(QStringLiteral("accept"));
    accept->setDefault(true);
    auto *refuse = new QPushButton(QStringLiteral("Cancelar"), this);
    refuse->setObjectName(QStringLiteral("refuse"));
    const int left = (box.width() - 2 * kButtonSize.width() - kButtonGap) / 2;
    const int top = box.height() - kButtonsFromBottom;
    accept->setGeometry(QRect(QPoint(left, top), kButtonSize));
    refuse->setGeometry(QRect(QPoint(left + kButtonSize.width() + kButtonGap, top), kButtonSize));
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
