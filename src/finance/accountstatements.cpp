/*
 * Reads and writes ACCOUNTS rows as CAccount values, each call running its own statement on the
 * shared connection. ReadAccount() and ReadAccountRow() fill the fields through the same helper,
 * so a new column has to be added there as well as in the insert and the update. Only
 * ReadAccount() checks the integers' range itself; whoever walks a cursor with ReadAccountRow()
 * checks each row with RowInRange().
 */
#include "finance/accountstatements.h"

#include "data/database.h"

namespace {

// Every stored field but ID; NULLs as 0 and the empty text.
void readStoredFields(const CppSQLite3Query &row, CAccount &account)
{
    ReadTreeParams(row, account);
    account.ACCTYPE = row.getIntField("ACCTYPE");
    account.ID_CUR = row.getIntField("ID_CUR");
}

} // namespace

int InsertAccount(CAccount &account)
{
    return InsertWithNextId(QStringLiteral("ACCOUNTS"), [&account](int id) {
        // The identifier is known only inside this callback, so it is stored in the account before
        // the statement text is built from it.
        account.ID = id;
        CppSQLite3Statement statement = SharedDb().compileStatement(
            QStringLiteral(
                "INSERT INTO ACCOUNTS (PARENT,ID,ACCTYPE,DESCRIPTION,SHORTCUT1,SHORTCUT2,"
                "ID_CUR,OBSERVATIONS) VALUES (%1,%2,%3,?,%4,%5,%6,?)")
                .arg(account.PARENT)
                .arg(account.ID)
                .arg(account.ACCTYPE)
                .arg(account.SHORTCUT1)
                .arg(account.SHORTCUT2)
                .arg(account.ID_CUR));
        // Bind positions count only the question marks, so DESCRIPTION is 1 although it comes
        // fourth among the values. Binding also keeps quotes, or a percent sign followed by a
        // digit, in the user's text from changing the statement.
        statement.bind(1, account.DESCRIPTION);
        statement.bind(2, account.OBSERVATIONS);
        statement.execDML();
    });
}

void UpdateAccount(const CAccount &account)
{
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE ACCOUNTS SET PARENT = %1, ACCTYPE = %2, DESCRIPTION = ?, "
                       "SHORTCUT1 = %3, SHORTCUT2 = %4, ID_CUR = %5, OBSERVATIONS = ? "
                       "WHERE ID = %6")
            .arg(account.PARENT)
            .arg(account.ACCTYPE)
            .arg(account.SHORTCUT1)
            .arg(account.SHORTCUT2)
            .arg(account.ID_CUR)
            .arg(account.ID));
    // The numbers follow the question marks from left to right, as in InsertAccount().
    statement.bind(1, account.DESCRIPTION);
    statement.bind(2, account.OBSERVATIONS);
    statement.execDML();
}

void ReadAccount(CAccount &account)
{
    const CppSQLite3Query query = SharedDb().execQuery(
        QStringLiteral("SELECT * FROM ACCOUNTS WHERE ID = %1").arg(account.ID));
    if (query.eof()) {
        // The whole account is reset so that nothing from its earlier contents survives, and only
        // the ID asked for is put back.
        const int id = account.ID;
        account = CAccount();
        account.ID = id;
        return;
    }
    readStoredFields(query, account);
    // A row with an integer out of range is treated like a missing one, so its half-usable values
    // never reach the caller.
    if (!RowInRange(query, QStringLiteral("ACCOUNTS"))) {
        const int id = account.ID;
        account = CAccount();
        account.ID = id;
    }
}

void DeleteAccount(int id)
{
    SharedDb().execDML(QStringLiteral("DELETE FROM ACCOUNTS WHERE ID = %1").arg(id));
}

int AccountCurrencyId(int id)
{
    return SharedDb().execScalar(
        QStringLiteral("SELECT ID_CUR FROM ACCOUNTS WHERE ID = %1").arg(id));
}

CAccount ReadAccountRow(const CppSQLite3Query &row)
{
    CAccount account;
    account.ID = row.getIntField("ID");
    readStoredFields(row, account);
    return account;
}

PathList LoadAccountPaths()
{
    return LoadPathList(QStringLiteral("ACCOUNTS"), QStringLiteral("DESCRIPTION"));
}
