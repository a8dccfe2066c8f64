#include "shell/firstlinedelegate.h"

void CFirstLineDelegate::initStyleOption(QStyleOptionViewItem *option,
                                         const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const qsizetype lineEnd = option->text.indexOf(u'\n');
    if (lineEnd >= 0)
        option->text = option->text.left(lineEnd) + QStringLiteral(" …");
}
