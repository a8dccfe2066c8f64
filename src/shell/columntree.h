#pragma once

#include <QTreeWidget>

// A tree with a text column and a right-aligned value column beside it (the statistics).
class CColumnTree : public QTreeWidget
{
    Q_OBJECT

  public:
    explicit CColumnTree(const QString &textHeader, const QString &valueHeader,
                         QWidget *parent = nullptr);

    // Appends an entry under `parent` (the top level for nullptr).
    QTreeWidgetItem *addEntry(QTreeWidgetItem *parent, const QString &text, const QString &value);
};
