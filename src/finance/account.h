#pragma once

#include <QString>

#include "data/treeobj.h"

// One row of ACCOUNTS with its full path ("Assets\Banks\Checking"), and the picture of an
// account in trees. Copies are by value.
class CAccount : public CTreeObj
{
  public:
    int ACCTYPE = 0;
    int ID_CUR = 0;
    QString fullPath;

    // The picture of an account of this type that has no children; `otherPicture` for
    // Calculated and any unknown type.
    static int typePicture(int accountType, int otherPicture = 0);

  protected:
    int leafPicture(const CppSQLite3Query &row) const override;
};
