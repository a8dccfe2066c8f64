#pragma once

#include <vector>

#include <QByteArray>
#include <QChar>

#include "exchange/csv.h"
#include "exchange/textencoding.h"

// How a CSV file is written: its encoding, its separator and whether its first line names the
// columns.
struct CsvFileFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    QChar separator = u',';
    bool header = false;
};

// The separators a statement may use, in the order they are offered.
inline constexpr char16_t kCsvSeparators[] = {u',', u';', u'\t'};

// The format that the file's bytes show; a guess a person may change.
CsvFileFormat DetectCsvFileFormat(const QByteArray &bytes);
// Of kCsvSeparators, the one that splits the first lines most often into the same number (more
// than one) of fields; a comma when none does.
QChar DetectSeparator(QStringView text);
// True when the first non-blank record holds no date and no number while a later one does.
bool GuessHeaderLine(const std::vector<CsvRecord> &records);
