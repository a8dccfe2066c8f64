/*
 * Cuts a cell's text at its first newline just before painting, once the base class has filled the
 * option from the model.
 */
#include "shell/firstlinedelegate.h"

QString FirstLineText(const QString &text)
{
    const qsizetype lineEnd = text.indexOf(u'\n');
    return lineEnd < 0 ? text : text.left(lineEnd) + QStringLiteral(" …");
}

void CFirstLineDelegate::initStyleOption(QStyleOptionViewItem *option,
                                         const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = FirstLineText(option->text);
}
