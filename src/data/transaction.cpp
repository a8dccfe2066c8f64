#include "data/transaction.h"

ReadTransaction::ReadTransaction(CppSQLite3DB &db)
{
    if (!db.isOpen() || db.inTransaction())
        return;
    db.execDML(QStringLiteral("BEGIN"));
    m_db = &db;
}

ReadTransaction::~ReadTransaction()
{
    if (!m_db || !m_db->inTransaction())
        return;
    try {
        m_db->execDML(QStringLiteral("COMMIT"));
    } catch (const CppSQLite3Exception &) {
        // Ending a transaction that wrote nothing cannot lose data; the next statement reports
        // whatever is wrong with the connection.
    }
}

WriteTransaction::WriteTransaction(CppSQLite3DB &db)
{
    if (db.inTransaction())
        return;
    db.execDML(QStringLiteral("BEGIN IMMEDIATE"));
    m_db = &db;
}

WriteTransaction::~WriteTransaction()
{
    if (!m_db || !m_db->inTransaction())
        return;
    try {
        m_db->execDML(QStringLiteral("ROLLBACK"));
    } catch (const CppSQLite3Exception &) {
        // SQLite rolls back on its own when the statement that failed ended the transaction.
    }
}

void WriteTransaction::commit()
{
    if (!m_db)
        return;
    m_db->execDML(QStringLiteral("COMMIT"));
    m_db = nullptr;
}
