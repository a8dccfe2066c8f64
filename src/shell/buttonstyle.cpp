/*
 * Hangs one event filter on a button, which swaps its background, and its icon if it has a role,
 * as the pointer enters and leaves. The styling functions all go through hoverOf, which finds the
 * filter already there or makes one, so styling a button twice updates it instead of stacking
 * filters. The resting colour is read at that moment, so a button must be styled again to pick up
 * another one.
 */
#include "shell/buttonstyle.h"

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

#include "shell/stylebackground.h"

namespace {

// Swaps a styled button between its resting and its hovered colours and icons.
class ButtonHover : public QObject
{
  public:
    // The button is the parent and so deletes the filter with itself.
    explicit ButtonHover(QAbstractButton *button) : QObject(button), m_button(button)
    {
        setObjectName(QStringLiteral("buttonHover"));
        button->installEventFilter(this);
    }

    void setLook(std::optional<KitIcon> role)
    {
        // No role means "keep the one there is": StyleButton on an icon button renews the colour
        // and leaves its icon role alone.
        if (role)
            m_role = role;
        m_resting = StyleBackground();
        show(m_button->underMouse());
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            show(event->type() == QEvent::Enter);
        return false;
    }

  private:
    void show(bool hovered)
    {
        QPalette palette = m_button->palette();
        // Taken from the application, since the button's own palette may hold the resting colour
        // from an earlier call.
        const QColor face = QApplication::palette(m_button).color(QPalette::Button);
        palette.setColor(QPalette::Button, hovered ? face : m_resting);
        m_button->setPalette(palette);
        if (m_role)
            m_button->setIcon(hovered ? KitIconFor(*m_role) : GreyedKitIcon(*m_role));
        m_button->update();
    }

    QAbstractButton *m_button;
    std::optional<KitIcon> m_role;
    QColor m_resting;
};

// The cast goes by the object name alone, so no other direct child of a styled button may be
// called "buttonHover".
ButtonHover *hoverOf(QAbstractButton *button)
{
    // ButtonHover has no meta-object of its own, so it is found by its unique name.
    QObject *hover =
        button->findChild<QObject *>(QStringLiteral("buttonHover"), Qt::FindDirectChildrenOnly);
    return hover ? static_cast<ButtonHover *>(hover) : new ButtonHover(button);
}

} // namespace

void StyleButton(QAbstractButton *button)
{
    hoverOf(button)->setLook(std::nullopt);
}

void StyleIconButton(QAbstractButton *button, KitIcon role)
{
    hoverOf(button)->setLook(role);
}

void StyleCommandButtons(QAbstractButton *add, QAbstractButton *modify, QAbstractButton *remove,
                         QAbstractButton *print)
{
    StyleIconButton(add, KitIcon::Add);
    StyleIconButton(modify, KitIcon::Modify);
    StyleIconButton(remove, KitIcon::Delete);
    StyleIconButton(print, KitIcon::Print);
}

void StyleOkCancelButtons(QAbstractButton *ok, QAbstractButton *cancel)
{
    StyleIconButton(ok, KitIcon::Ok);
    StyleIconButton(cancel, KitIcon::Cancel);
}
