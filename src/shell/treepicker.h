#pragma once

#include <vector>

#include <QWidget>

#include "data/shortcutkeys.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// Picks one entry of a hierarchy: the chosen entry's picture and text over a drop-down tree,
// optionally a small search button beside it. A record's keyboard shortcut picks its entry
// while the picker has the focus. Fill tree() with LoadTableTree and the shortcuts with
// setShortcutKeys; the entry chosen is the selected one of tree().
class CTreePicker : public QWidget
{
    Q_OBJECT

  public:
    explicit CTreePicker(QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }
    void setShortcutKeys(std::vector<Citemkey> keys);
    void setSearchButtonVisible(bool visible);

    // The identifier of the selected entry; 0 with none.
    int selectedId() const;
    // Selects the first entry with `id` and shows it; nothing changes when no entry has it.
    void selectItemById(int id);
    // Empties the text and the selection.
    void clear();
    QString text() const;
    bool isPopupShown() const;

  public slots:
    void showPopup();
    void hidePopup();

  signals:
    // The text changed, by any means.
    void pickerChanged();
    void searchRequested();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void pick(QTreeWidgetItem *item);
    void showItem(QTreeWidgetItem *item);
    void pickByShortcut(const QKeyEvent *event);
    bool handlePopupKey(const QKeyEvent *event);

    QLabel *m_picture;
    QLineEdit *m_edit;
    QToolButton *m_drop;
    QToolButton *m_search;
    QTreeWidget *m_tree;
    std::vector<Citemkey> m_keys;
};

// Ties a "&Root" box to the parent picker beside it: while the box is ticked the picker is empty
// and disabled. Applies the box's current state at once.
void BindRootBox(QCheckBox *root, CTreePicker *picker);
