/*
 * Joins a picture, a read-only text field and a popup tree into one widget for choosing an entry.
 * A click, Enter in the popup, a record's shortcut and selectItemById lead to showItem, which
 * copies the entry's picture and text to the field. The tree's own selection holds the choice, and
 * selectedId reads it from there. Key presses of the field and of the tree both pass through
 * eventFilter, which tells them apart by the watched object.
 */
#include "shell/treepicker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "shell/hotkeyfield.h"
#include "shell/kiticon.h"
#include "shell/treeload.h"

namespace {
constexpr int kPictureSize = 16;
constexpr int kPopupHeight = 260;
} // namespace

CTreePicker::CTreePicker(QWidget *parent)
    : QWidget(parent), m_picture(new QLabel(this)), m_edit(new QLineEdit(this)),
      m_drop(new QToolButton(this)), m_search(new QToolButton(this)), m_tree(new QTreeWidget(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    m_edit->setReadOnly(true);
    m_edit->setObjectName(QStringLiteral("pickerText"));
    m_drop->setArrowType(Qt::DownArrow);
    m_drop->setObjectName(QStringLiteral("pickerDrop"));
    // Without focus of its own, the button leaves the focus in the field when it is clicked.
    m_drop->setFocusPolicy(Qt::NoFocus);
    m_search->setIcon(KitIconFor(KitIcon::Search));
    m_search->setObjectName(QStringLiteral("pickerSearch"));
    m_search->setToolTip(tr("Search"));
    m_search->hide();

    // The popup flag makes the tree a window of its own that closes on a click outside it, while
    // the picker still owns it.
    m_tree->setWindowFlags(Qt::Popup);
    m_tree->setObjectName(QStringLiteral("pickerTree"));
    m_tree->header()->hide();
    m_tree->installEventFilter(this);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    // A label reaches its buddy only when the buddy itself takes focus.
    setFocusPolicy(m_edit->focusPolicy());

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_picture);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_drop);
    layout->addWidget(m_search);

    // The signal follows the text, not the entry: choosing another entry with the same text does
    // not emit it.
    connect(m_edit, &QLineEdit::textChanged, this, &CTreePicker::pickerChanged);
    connect(m_drop, &QToolButton::clicked, this, &CTreePicker::showPopup);
    connect(m_search, &QToolButton::clicked, this, &CTreePicker::searchRequested);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { pick(item); });
}

void CTreePicker::setShortcutKeys(std::vector<Citemkey> keys)
{
    m_keys = std::move(keys);
}

void CTreePicker::setSearchButtonVisible(bool visible)
{
    m_search->setVisible(visible);
}

int CTreePicker::selectedId() const
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(0, kTreeIdRole).toInt();
}

void CTreePicker::selectItemById(int id)
{
    // SelectTreeItemById has already made the entry current, so only the field is left to update.
    if (QTreeWidgetItem *item = SelectTreeItemById(m_tree, id))
        showItem(item);
}

void CTreePicker::clear()
{
    m_tree->clearSelection();
    // The current entry is kept apart from the selection. Left in place, it would still be
    // scrolled to by showPopup and picked by Enter.
    m_tree->setCurrentItem(nullptr);
    m_picture->clear();
    m_edit->clear();
}

QString CTreePicker::text() const
{
    return m_edit->text();
}

bool CTreePicker::isPopupShown() const
{
    return m_tree->isVisible();
}

void CTreePicker::showPopup()
{
    if (!isEnabled())
        return;
    // A popup window is placed in screen coordinates, hence the mapping of the picker's lower left
    // corner.
    m_tree->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(width(), kPopupHeight)));
    m_tree->show();
    m_tree->setFocus();
    if (QTreeWidgetItem *current = m_tree->currentItem())
        m_tree->scrollToItem(current);
}

void CTreePicker::hidePopup()
{
    m_tree->hide();
    m_edit->setFocus();
}

void CTreePicker::pick(QTreeWidgetItem *item)
{
    // Enter in a tree with no current entry arrives here as null and just closes the popup.
    if (item) {
        m_tree->setCurrentItem(item);
        showItem(item);
    }
    hidePopup();
}

void CTreePicker::showItem(QTreeWidgetItem *item)
{
    m_picture->setPixmap(item->icon(0).pixmap(kPictureSize));
    m_edit->setText(item->text(0));
}

void CTreePicker::pickByShortcut(const QKeyEvent *event)
{
    const HotKey pressed = HotKeyFromEvent(event);
    // A key of 0 stands for no usable combination, so there is nothing to look up.
    if (pressed.key == 0)
        return;
    const std::optional<int> id =
        FindShortcutKey(m_keys, quint16(pressed.modifiers), quint16(pressed.key));
    if (id)
        selectItemById(*id);
}

bool CTreePicker::handlePopupKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        hidePopup();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(m_tree->currentItem());
        return true;
    default:
        // Other keys, such as the arrows, go on to the tree, which moves its current entry.
        return false;
    }
}

bool CTreePicker::eventFilter(QObject *watched, QEvent *event)
{
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    // Only these two event types are handled here; the rest take the base class's path.
    if (!shortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (shortcutOverride) {
        // Every key press reaches the field this way first, even one that the window turns into
        // a shortcut or a label's mnemonic, which then goes on to do that as well.
        if (watched == m_edit)
            pickByShortcut(key);
        return false;
    }
    if (watched == m_tree)
        return handlePopupKey(key);
    const bool opens = key->key() == Qt::Key_F4 ||
                       (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier);
    if (opens)
        showPopup();
    // F4 and Alt+Down are consumed once they open the popup; other keys go on to the field.
    return opens;
}

void CTreePicker::changeEvent(QEvent *event)
{
    // The tree is hidden directly, because hidePopup would also ask for the focus on a field that
    // is now disabled.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_tree->hide();
    QWidget::changeEvent(event);
}

void BindRootBox(QCheckBox *root, CTreePicker *picker)
{
    const auto apply = [root, picker] {
        // Unticking the box enables the picker again but leaves it empty; the earlier choice is
        // not restored.
        if (root->isChecked())
            picker->clear();
        picker->setEnabled(!root->isChecked());
    };
    apply();
    // With the picker as context object, the connection ends when the picker is destroyed, so the
    // lambda does not run on a dead pointer.
    QObject::connect(root, &QCheckBox::toggled, picker, apply);
}
