#pragma once

#include <memory>

#include <QString>

#include "data/tabletree.h"
#include "data/treeobj.h"
#include "organizer/categoryrecord.h"

// A category as an entry of a tree: the record's fields and its picture. The item classes of the
// kinds share this layout and differ only by the picture of a category without children.
class CCategoryItem : public CTreeObj
{
  protected:
    explicit CCategoryItem(int leafPicture) : m_leafPicture(leafPicture) {}
    int leafPicture(const CppSQLite3Query &) const override { return m_leafPicture; }

  private:
    int m_leafPicture;
};

// A contact group (not a contact).
class CContact : public CCategoryItem
{
  public:
    CContact() : CCategoryItem(24) {}
};

class CNoteFileCat : public CCategoryItem
{
  public:
    CNoteFileCat() : CCategoryItem(32) {}
};

// A calendar group as the task editor's category picker shows it.
class CTaskCat : public CCategoryItem
{
  public:
    CTaskCat() : CCategoryItem(32) {}
};

class CCalendarCat : public CCategoryItem
{
  public:
    CCalendarCat() : CCategoryItem(3) {}
};

// The item class of a category kind's own trees; null for a number that is no kind.
std::unique_ptr<CCategoryItem> CategoryItemForKind(int kind);
// The caption of the category editor for a kind; the calendar groups share the notes caption.
QString CategoryEditorCaption(int kind);
// The categories of `kind` in CONTACTSCAT as a tree, pictured by `items` (not owned; every
// picture 0 without).
TableTreeSource CategoryTreeSource(int kind, const CCategoryItem *items);
