/*
 * Writes the chosen lines to DAILYINPUT in a single transaction. They are counted first, because
 * the count sets both the number of identifiers asked for and the total given to `progress`. A
 * database exception skips the commit and becomes the error text of the result.
 */
#include "exchange/statementimport.h"

#include <algorithm>

#include "data/database.h"
#include "data/transaction.h"
#include "finance/dailyinputstatements.h"

namespace {

constexpr int kProgressStep = 1000;

// Both the count and the loop use this test; if they differed, the identifiers would no longer
// match the lines.
bool IsStored(const StatementLine &line)
{
    return line.ticked && line.fault.isEmpty();
}

} // namespace

StatementImportResult ImportStatementLines(const std::vector<StatementLine> &lines,
                                           const ImportProgress &progress)
{
    const int total = int(std::count_if(lines.begin(), lines.end(), IsStored));
    if (total == 0)
        return StatementImportResult();
    try {
        WriteTransaction transaction;
        DailyInputInsert insert;
        DailyInputRecord record;
        int id = NextTableIds(QStringLiteral("DAILYINPUT"), total);
        int done = 0;
        for (const StatementLine &line : lines) {
            if (!IsStored(line))
                continue;
            record = line.record;
            // The lines take consecutive identifiers: three lines starting at 41 get 41, 42 and
            // 43.
            record.ID = id++;
            insert.insert(record);
            // `done` advances only when there is a callback. For 2500 lines it hears 1000 and 2000
            // here, then 2500 after the commit.
            if (progress && ++done % kProgressStep == 0)
                progress(done, total);
        }
        transaction.commit();
    } catch (const CppSQLite3Exception &error) {
        return StatementImportResult{
            0, QStringLiteral("Nothing was imported: %1").arg(error.errorMessage())};
    }
    if (progress)
        progress(total, total);
    return StatementImportResult{total, QString()};
}
