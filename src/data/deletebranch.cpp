#include "data/deletebranch.h"

#include <QStringList>

#include "data/branchwalk.h"
#include "data/database.h"

void DeleteBranch(const QString &table, int id)
{
    std::vector<HierarchyLink> links;
    CppSQLite3Query query = SharedDb().execQuery(QStringLiteral("SELECT ID, PARENT FROM ") + table +
                                                 QStringLiteral(" WHERE PARENT IS NOT NULL"));
    for (; !query.eof(); query.nextRow())
        links.push_back({query.getIntField(0), query.getIntField(1)});
    query.finalize();

    QStringList batch;
    WalkBranch(links, id, [&](std::size_t row, int) {
        batch << QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ID = ") +
                     QString::number(links[row].id);
    });
    for (const QString &statement : batch)
        SharedDb().execDML(statement);
}
