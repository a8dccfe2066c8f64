#pragma once

#include <QString>

#include "data/treeobj.h"

// One row of ACCOUNTS, and the picture of an account in trees. Copies are by value. The full
// path ("Assets\Banks\Checking") is the accounts' path list's (AccountTable::path).
class CAccount : public CTreeObj
{
  public:
    int ACCTYPE = 0;
    int ID_CUR = 0;

    // The picture of an account of this type that has no children; `otherPicture` for
    // Calculated and any unknown type.
    static int typePicture(int accountType, int otherPicture = 0);

  protected:
    int leafPicture(const CppSQLite3Query &row) const override;
};
