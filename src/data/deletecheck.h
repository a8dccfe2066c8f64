#pragma once

#include <QString>
#include <QStringList>

// What the user is told before a record is deleted.
struct DeleteCheck
{
    bool refused = false; // the record stays; `message` says why
    QString message;      // the question to ask; empty for the screen's usual question
};

// "1 account", "1,204 accounts": the count with the user's thousands separator.
QString CountedNoun(qint64 count, const QString &one, const QString &many);
// "it" for one thing, "they" for more.
QString PronounFor(qint64 count);
// "a", "a and b", "a, b and c".
QString JoinedWithAnd(const QStringList &parts);
// A count of references per table, one query each: the rows of `table` whose `condition` holds.
qint64 CountRows(const QString &table, const QString &condition);
