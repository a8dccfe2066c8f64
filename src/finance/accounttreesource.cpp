/*
 * Describes the accounts tree; its picture object is static because the result keeps a pointer to
 * it.
 */
#include "finance/accounttreesource.h"

#include "finance/account.h"

TableTreeSource AccountTreeSource()
{
    static const CAccount pictures;
    return {QStringLiteral("ACCOUNTS"), QStringLiteral("DESCRIPTION"), 0, &pictures};
}
