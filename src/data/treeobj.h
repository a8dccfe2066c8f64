#pragma once

class CppSQLite3Query;

// The pictures every hierarchy shares: indices into the 16-pixel navigation picture strip.
class CTreeParams
{
  public:
    static constexpr int kFolderPicture = 10;
    static constexpr int kOpenFolderPicture = 16;

    virtual ~CTreeParams() = default;
};

// A record class whose rows appear in trees: it chooses each entry's picture. Rows with
// children are folders; a leaf's picture is the class's own choice.
class CTreeObj : public CTreeParams
{
  public:
    // `row` stands on the entry's row of the loaded table.
    virtual int itemPicture(bool hasChildren, const CppSQLite3Query &row) const
    {
        return hasChildren ? kFolderPicture : leafPicture(row);
    }

  protected:
    virtual int leafPicture(const CppSQLite3Query &row) const = 0;
};
