#pragma once

#include <vector>

#include <QString>

#include "data/database.h"

// Reads records of a table through the record's row reader, a function that turns the cursor's
// current row into a Record with an `ID` field.
template <typename Record> using RowReader = Record (*)(const CppSQLite3Query &row);

// The row of `table` with `id`; a default record (with that ID) when there is none or when it
// is left out as a data error.
template <typename Record>
Record ReadRecordById(const QString &table, int id, RowReader<Record> readRow)
{
    const CppSQLite3Query row =
        SharedDb().execQuery(QStringLiteral("SELECT * FROM ") + table +
                             QStringLiteral(" WHERE ID = ") + QString::number(id));
    Record record = row.eof() ? Record() : readRow(row);
    if (!row.eof() && !RowInRange(row, table))
        record = Record();
    record.ID = id;
    return record;
}

// Every row of `table` that `sql` returns, in its order, but those left out as data errors.
template <typename Record>
std::vector<Record> ReadRecords(const QString &table, const QString &sql, RowReader<Record> readRow)
{
    std::vector<Record> records;
    for (CppSQLite3Query query = SharedDb().execQuery(sql); !query.eof(); query.nextRow()) {
        Record record = readRow(query);
        if (RowInRange(query, table))
            records.push_back(std::move(record));
    }
    return records;
}
