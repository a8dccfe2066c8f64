/*
 * Chooses an account's tree picture from its type, which leafPicture() reads from the row's
 * ACCTYPE.
 */
#include "finance/account.h"

#include <array>

#include "data/cppsqlite3.h"

int CAccount::typePicture(int accountType, int otherPicture)
{
    // Cash, Salary, Bank account, Stock bank account, Expense.
    static constexpr std::array kPictures{30, 28, 26, 38, 25};
    // Type 2 gives 26; type 5 or -1 lies outside the five entries and gives otherPicture.
    if (accountType < 0 || accountType >= int(kPictures.size()))
        return otherPicture;
    return kPictures[accountType];
}

int CAccount::leafPicture(const CppSQLite3Query &row) const
{
    return typePicture(row.getIntField("ACCTYPE"));
}
