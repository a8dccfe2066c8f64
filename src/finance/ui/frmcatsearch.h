#pragma once

#include <memory>

#include "finance/ui/frmpathsearch.h"

class CCategoryItem;

// The search of a category picker: the categories of one kind with their full paths.
class CFrmCatSearch : public CFrmPathSearch
{
    Q_OBJECT

  public:
    // `kind` is the TYPE of CONTACTSCAT: 1 contact groups, 2 note groups, 3 calendar groups.
    CFrmCatSearch(CTreePicker &target, int kind, QWidget *parent = nullptr);
    ~CFrmCatSearch() override;

  private:
    std::unique_ptr<CCategoryItem> m_pictures;
};
