/*
 * Supplies the wording and reference counts for the question asked before a record is deleted.
 */
#include "data/deletecheck.h"

#include "data/database.h"
#include "data/formatamount.h"

QString CountedNoun(qint64 count, const QString &one, const QString &many)
{
    // Only a count of exactly 1 takes the singular, so 0 takes the plural.
    return FormatAmount(double(count), 0) + u' ' + (count == 1 ? one : many);
}

QString PronounFor(qint64 count)
{
    return count == 1 ? QStringLiteral("it") : QStringLiteral("they");
}

QString JoinedWithAnd(const QStringList &parts)
{
    // value(0) gives an empty text for an empty list, where first() would not be allowed.
    if (parts.size() < 2)
        return parts.value(0);
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           parts.last();
}

qint64 CountRows(const QString &table, const QString &condition)
{
    // The condition is placed in the statement as written, so it must be a complete SQL
    // expression.
    return SharedDb().execScalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition));
}
