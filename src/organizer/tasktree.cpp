/*
 * Names TASKDATA and its NAME column once, so the tree and the path list read the same entries.
 */
#include "organizer/tasktree.h"

namespace {
const QString kTable = QStringLiteral("TASKDATA");
const QString kNameColumn = QStringLiteral("NAME");
} // namespace

TableTreeSource TaskTreeSource(const CTreeObj *pictures)
{
    return {kTable, kNameColumn, 0, pictures};
}

PathList LoadEntryPaths()
{
    return LoadPathList(kTable, kNameColumn);
}
