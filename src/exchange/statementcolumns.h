#pragma once

#include <vector>

#include <QChar>
#include <QList>

#include "exchange/csv.h"
#include "exchange/statementdate.h"

// Which columns of a statement (counted from 0; -1 for none) give each part of an operation.
struct StatementColumns
{
    int date = -1;
    DateFormat dateFormat = DateFormat::YearMonthDay;
    int time = -1;   // none: the day at 00:00
    int amount = -1; // one signed column; none when debit and credit give the amount
    int debit = -1;  // money out
    int credit = -1; // money in
    QChar decimalSeparator = u'.';
    QList<int> text; // joined into the observations
};

// The records that hold operations: neither the header (the first non-blank record, when
// `header`) nor a blank one.
std::vector<const CsvRecord *> StatementDataRecords(const std::vector<CsvRecord> &records,
                                                    bool header);
// The cells of `column` in the records, empty where a record is shorter.
QStringList ColumnCells(const std::vector<const CsvRecord *> &records, int column);
// A first choice of columns from the data and the header's names, for a person to check. The
// date format is the first of the likely ones; `separator` is the file's (a semicolon file
// usually writes decimal commas).
StatementColumns GuessStatementColumns(const std::vector<CsvRecord> &records, bool header,
                                       QChar separator);
