#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// The records of a CSV file, made one at a time as they are written, so that a list of a
// million rows is never held twice.
struct CsvRecords
{
    qsizetype count = 0;
    std::function<QStringList(qsizetype index)> record; // index from 0
};

// Writes the records as comma-separated RFC 4180 lines in UTF-8 without a byte-order mark. The
// text goes to a file beside `path` that takes its place only once it is whole, so on failure
// `path` is as it was (missing, or the old file) and `error` tells why.
bool WriteCsvFile(const QString &path, const CsvRecords &records, QString *error);
