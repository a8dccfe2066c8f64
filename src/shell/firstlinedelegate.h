#pragma once

#include <QStyledItemDelegate>

// Paints a cell of several lines as its first line followed by an ellipsis: the grid's rows
// have room for one line, and the middle lines that the default painting centres in them say
// little. The cell's text itself stays whole.
class CFirstLineDelegate : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
