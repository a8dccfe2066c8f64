#pragma once

#include "finance/ui/frmpathsearch.h"

// The search of an account picker: every account with its full path.
class CFrmAccSearch : public CFrmPathSearch
{
    Q_OBJECT

  public:
    CFrmAccSearch(CTreePicker &target, QWidget *parent = nullptr);
};
