/*
 * Loads the account paths and the account tree into the path search as soon as it is constructed.
 */
#include "finance/ui/frmaccsearch.h"

#include "finance/accounttreesource.h"
#include "finance/pathsearchrows.h"

CFrmAccSearch::CFrmAccSearch(CTreePicker &target, QWidget *parent) : CFrmPathSearch(target, parent)
{
    setObjectName(QStringLiteral("accountSearch"));
    load(tr("Cuenta"), PathSearchRows::accounts(), AccountTreeSource());
}
