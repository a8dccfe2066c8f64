#pragma once

#include <QTreeWidget>

// A tree with a text column and a right-aligned value column beside it (the statistics); both
// start at the widths given and can be dragged wider. "Export CSV..." in its context menu writes
// every item with its level.
class CColumnTree : public QTreeWidget
{
    Q_OBJECT

  public:
    CColumnTree(const QString &textHeader, int textWidth, const QString &valueHeader,
                int valueWidth, QWidget *parent = nullptr);

    // Appends an entry under `parent` (the top level for nullptr).
    QTreeWidgetItem *addEntry(QTreeWidgetItem *parent, const QString &text, const QString &value);
};
