/*
 * Gives each test its own database behind SharedDb(), with the schema in place, and reads rows
 * back as text.
 */
#include "testdatafile.h"

#include <QStringList>

#include "data/appvalues.h"
#include "data/database.h"
#include "data/schema.h"

TestDataFile::TestDataFile() : m_path(m_dir.filePath(QStringLiteral("test.db")))
{
    // The shared connection may still be open on another file.
    SharedDb().close();
    SharedDb().open(m_path);
    EnsureSchema();
    App().currentDataFile = m_path;
}

TestDataFile::~TestDataFile()
{
    SharedDb().close();
}

void TestDataFile::exec(const QStringList &statements)
{
    // One transaction covers the whole list.
    SharedDb().execDML(QStringLiteral("BEGIN"));
    for (const QString &sql : statements)
        SharedDb().execDML(sql);
    SharedDb().execDML(QStringLiteral("COMMIT"));
}

// Rows (1, a) and (2, b) come back as "1|a;2|b".
QString storedRows(const QString &sql)
{
    QStringList rows;
    CppSQLite3Query query = SharedDb().execQuery(sql);
    for (; !query.eof(); query.nextRow()) {
        QStringList fields;
        for (int c = 0; c < query.numFields(); ++c)
            fields << query.getStringField(c);
        rows << fields.join(u'|');
    }
    return rows.join(u';');
}
