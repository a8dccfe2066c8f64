#pragma once

#include <QStyledItemDelegate>

// A cell's text as a row of one line shows it: the first line, and an ellipsis when more follow.
QString FirstLineText(const QString &text);

// Paints a cell of several lines as FirstLineText: the grid's rows have room for one line, and
// the middle lines that the default painting centres in them say little. The cell's text itself
// stays whole.
class CFirstLineDelegate : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
