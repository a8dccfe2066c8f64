#pragma once

#include <vector>

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// RFC 4180 text: records of fields split by a separator, a field in double quotes when it holds
// the separator, a quote (doubled) or a line break. Lines end in CR LF, LF or CR.

struct CsvRecord
{
    int line = 0; // the 1-based line of the text on which the record starts
    QStringList fields;
    bool unclosedQuote = false; // the text ended inside a quoted field
};

// Every record of `text`; an empty line is a record of one empty field. Stops after
// `maxRecords` records when that is not negative.
std::vector<CsvRecord> ReadCsvRecords(QStringView text, QChar separator, int maxRecords = -1);

// True when no field of the record holds anything but white space.
bool IsBlankRecord(const CsvRecord &record);

// The field as it is written: quoted when it must be, else as it is.
QString CsvField(const QString &text, QChar separator = u',');
// The fields as one record, ending in CR LF.
QString CsvLine(const QStringList &fields, QChar separator = u',');
