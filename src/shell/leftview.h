#pragma once

#include <QHash>
#include <QTreeWidget>

// The navigation tree of all screens. It builds itself from the navigation entries, opens or
// closes each group as the user last left it ("Arbol%d" settings) and reports every change of
// the selected entry by its navigation code.
class CLeftView : public QTreeWidget
{
    Q_OBJECT

  public:
    explicit CLeftView(QWidget *parent = nullptr);

    // Selects "Main" now and "Daily input" once the event loop has run for 100 ms.
    void startSelection();
    // Selects the entry of `code`, opening the groups above it; an unknown code does nothing.
    void selectEntry(int code);
    // The navigation code of the selected entry, or 0.
    int selectedCode() const;

  signals:
    void entrySelected(int code);

  private:
    void insertEntries();
    void restoreGroupStates();
    void groupToggled(QTreeWidgetItem *item, bool open);

    QHash<int, QTreeWidgetItem *> m_items;
    // True while the program, not the user, opens or closes groups.
    bool m_programmatic = false;
};
