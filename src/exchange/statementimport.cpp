#include "exchange/statementimport.h"

#include <algorithm>

#include "data/database.h"
#include "finance/dailyinputstatements.h"

namespace {

constexpr int kProgressStep = 1000;

bool IsStored(const StatementLine &line)
{
    return line.ticked && line.fault.isEmpty();
}

void RollBack()
{
    try {
        SharedDb().execDML(QStringLiteral("ROLLBACK"));
    } catch (const CppSQLite3Exception &) {
        // SQLite has rolled back already, or the transaction never began.
    }
}

} // namespace

StatementImportResult ImportStatementLines(const std::vector<StatementLine> &lines,
                                           const ImportProgress &progress)
{
    const int total = int(std::count_if(lines.begin(), lines.end(), IsStored));
    if (total == 0)
        return StatementImportResult();
    try {
        SharedDb().execDML(QStringLiteral("BEGIN IMMEDIATE"));
        DailyInputInsert insert;
        DailyInputRecord record;
        int id = NextTableId(QStringLiteral("DAILYINPUT"));
        int done = 0;
        for (const StatementLine &line : lines) {
            if (!IsStored(line))
                continue;
            record = line.record;
            record.ID = id++;
            insert.insert(record);
            if (progress && ++done % kProgressStep == 0)
                progress(done, total);
        }
        SharedDb().execDML(QStringLiteral("COMMIT"));
    } catch (const CppSQLite3Exception &error) {
        RollBack();
        return StatementImportResult{
            0, QStringLiteral("Nothing was imported: %1").arg(error.errorMessage())};
    }
    if (progress)
        progress(total, total);
    return StatementImportResult{total, QString()};
}
