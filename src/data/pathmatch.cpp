#include "data/pathmatch.h"

bool PathMatches(const QString &cell, const QString &chosenPath)
{
    if (chosenPath.isEmpty())
        return true;
    if (!cell.startsWith(chosenPath))
        return false;
    return cell.size() == chosenPath.size() || cell.at(chosenPath.size()) == u'\\';
}
