#include "data/transaction.h"

namespace {

// The connection the transaction began on; null when it joined one already running.
CppSQLite3DB *begin(CppSQLite3DB &db, const QString &statement)
{
    if (db.inTransaction())
        return nullptr;
    db.execDML(statement);
    return &db;
}

// Ending a transaction that commit() did not end: a read one had nothing to lose, and SQLite
// has rolled back on its own where the failing statement ended a write one.
void end(CppSQLite3DB *db, const QString &statement) noexcept
{
    if (!db || !db->inTransaction())
        return;
    try {
        db->execDML(statement);
    } catch (const CppSQLite3Exception &) {
    }
}

} // namespace

ReadTransaction::ReadTransaction(CppSQLite3DB &db)
    : m_db(db.isOpen() ? begin(db, QStringLiteral("BEGIN")) : nullptr)
{
}

ReadTransaction::~ReadTransaction()
{
    end(m_db, QStringLiteral("COMMIT"));
}

WriteTransaction::WriteTransaction(CppSQLite3DB &db)
    : m_db(begin(db, QStringLiteral("BEGIN IMMEDIATE")))
{
}

WriteTransaction::~WriteTransaction()
{
    end(m_db, QStringLiteral("ROLLBACK"));
}

void WriteTransaction::commit()
{
    if (!m_db)
        return;
    m_db->execDML(QStringLiteral("COMMIT"));
    m_db = nullptr;
}
