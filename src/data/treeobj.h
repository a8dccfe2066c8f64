#pragma once

#include <QString>

class CppSQLite3Query;

// The fields that accounts share with the organizer's categories, and the pictures every
// hierarchy shares (indices into the 16-pixel navigation picture strip).
// A plain record; nothing is deleted through it.
struct CTreeParams
{
    static constexpr int kFolderPicture = 10;
    static constexpr int kOpenFolderPicture = 16;

    int ID = 0;
    int PARENT = 0; // 0 at the top of its tree
    QString DESCRIPTION;
    int SHORTCUT1 = 0; // stored key code, 0 for none
    int SHORTCUT2 = 0; // modifier bits: 1 Shift, 2 Ctrl, 4 Alt, 8 extended key
    QString OBSERVATIONS;
    int TYPE = 0; // the category kind; accounts leave it unset
};

// Reads PARENT, DESCRIPTION, SHORTCUT1, SHORTCUT2 and OBSERVATIONS of the current row (NULL as 0
// and the empty text); the identifier and the kind are the caller's.
void ReadTreeParams(const CppSQLite3Query &row, CTreeParams &params);

// A record class whose rows appear in trees: it chooses each entry's picture. Rows with
// children are folders; a leaf's picture is the class's own choice.
class CTreeObj : public CTreeParams
{
  public:
    virtual ~CTreeObj() = default;

    // `row` stands on the entry's row of the loaded table.
    virtual int itemPicture(bool hasChildren, const CppSQLite3Query &row) const
    {
        return hasChildren ? kFolderPicture : leafPicture(row);
    }

  protected:
    virtual int leafPicture(const CppSQLite3Query &row) const = 0;
};
