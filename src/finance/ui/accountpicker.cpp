/*
 * Keeps reading the accounts apart from filling a picker, so one loaded value can serve several
 * pickers without another query.
 */
#include "finance/ui/accountpicker.h"

#include "finance/accounttreesource.h"
#include "finance/ui/frmaccsearch.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

AccountPickerData LoadAccountPickerData()
{
    return {LoadTableTreeNodes(AccountTreeSource()), LoadShortcutKeys(QStringLiteral("ACCOUNTS"))};
}

void SetUpAccountPicker(CTreePicker *picker, const AccountPickerData &data)
{
    FillTreeWidget(picker->tree(), data.nodes);
    picker->setShortcutKeys(data.keys);
    picker->setSearchButtonVisible(true);
    // The picker is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(picker, &CTreePicker::searchRequested, picker, [picker] {
        CFrmAccSearch search(*picker, picker->window());
        search.exec();
    });
}
