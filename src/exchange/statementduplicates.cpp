/*
 * Finds statement lines that are already stored by comparing text keys made of date, accounts and
 * value. It takes the range of days the readable lines cover, counts the stored operations of that
 * range by key, then lets each matching line use up one count. Lines with a fault take no part in
 * any step.
 */
#include "exchange/statementduplicates.h"

#include <QHash>

#include "data/database.h"
#include "data/decimalrounding.h"

namespace {

constexpr int kStoredDecimals = 5;
constexpr int kDayLength = 10; // "YYYY-MM-DD"

// Both sides must build their key here. Rounding and a fixed number of decimals make equal values
// equal texts: 12.5 becomes "12.50000".
QString OperationKey(const QString &date, int from, int to, double value, bool sameMinute)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(sameMinute ? date : date.left(kDayLength))
        .arg(from)
        .arg(to)
        .arg(RoundToDecimals(value, kStoredDecimals), 0, 'f', kStoredDecimals);
}

} // namespace

void MarkLikelyDuplicates(std::vector<StatementLine> &lines, bool sameMinute)
{
    QString first, last;
    for (const StatementLine &line : lines) {
        if (!line.fault.isEmpty())
            continue;
        const QString day = line.record.DATE.left(kDayLength);
        // Days written as YYYY-MM-DD sort as text in date order.
        if (first.isEmpty() || day < first)
            first = day;
        if (last.isEmpty() || day > last)
            last = day;
    }
    if (first.isEmpty())
        return;

    QHash<QString, int> stored;
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("SELECT DATE, ACCFROM, ACCTO, VALUE FROM DAILYINPUT WHERE OPERTYPE = 0 AND "
                       "DATE >= ?1 AND DATE <= ?2"));
    statement.bind(1, first);
    // A stored DATE with a time sorts after its bare day, so the bare last day would cut off that
    // day's operations; " 99:99" sorts after any time.
    statement.bind(2, last + QStringLiteral(" 99:99"));
    for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
        ++stored[OperationKey(query.getStringField(0), query.getIntField(1), query.getIntField(2),
                              query.getFloatField(3), sameMinute)];
    }

    for (StatementLine &line : lines) {
        if (!line.fault.isEmpty())
            continue;
        const DailyInputRecord &r = line.record;
        const auto match =
            stored.find(OperationKey(r.DATE, r.ACCFROM, r.ACCTO, r.VALUE, sameMinute));
        line.duplicate = match != stored.end() && *match > 0;
        if (line.duplicate) {
            // With one stored operation and two equal lines, the first line takes the count to 0
            // and the second stays ticked.
            --*match;
            line.ticked = false;
        }
    }
}
