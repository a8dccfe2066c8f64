/*
 * Guesses how a CSV file is written from its bytes. Each guess feeds the next, so the order is
 * fixed: the encoding gives the text, the text gives the separator, and the records split by it
 * show whether there is a header. The separator and header guesses see no more than the first 50
 * records.
 */
#include "exchange/csvformat.h"

#include <algorithm>
#include <map>

#include "exchange/statementamount.h"
#include "exchange/statementdate.h"

namespace {

// Enough lines to see a file's shape without reading all of it.
constexpr int kSampleRecords = 50;

// One matching cell is enough. The decimal separator and date format are not known at this stage,
// so both separators and every format are tried.
bool HoldsDateOrNumber(const CsvRecord &record)
{
    for (const QString &field : record.fields) {
        if (ParseAmount(field, u'.') || ParseAmount(field, u','))
            return true;
        for (DateFormat format : kDateFormats) {
            if (ParseStatementDate(field, format))
                return true;
        }
    }
    return false;
}

} // namespace

CsvFileFormat DetectCsvFileFormat(const QByteArray &bytes)
{
    CsvFileFormat format;
    format.encoding = DetectTextEncoding(bytes);
    const QString text = DecodeText(bytes, format.encoding);
    format.separator = DetectSeparator(text);
    format.header = GuessHeaderLine(ReadCsvRecords(text, format.separator, kSampleRecords));
    return format;
}

QChar DetectSeparator(QStringView text)
{
    QChar best = u',';
    int bestAgreeing = 0;
    int bestFields = 0;
    for (char16_t separator : kCsvSeparators) {
        std::map<qsizetype, int> lines; // number of fields -> lines with that many
        for (const CsvRecord &record : ReadCsvRecords(text, separator, kSampleRecords)) {
            // A line such as ";;" is blank yet has three fields, and would otherwise count towards
            // the semicolon.
            if (!IsBlankRecord(record))
                ++lines[record.fields.size()];
        }
        for (const auto &[fields, agreeing] : lines) {
            if (fields < 2)
                continue;
            // Ten lines like "a;b;1,5" split evenly both ways, into three fields by semicolon and
            // two by comma; the larger number of fields decides. On a full tie the earlier entry
            // of kCsvSeparators stays.
            if (agreeing > bestAgreeing || (agreeing == bestAgreeing && fields > bestFields)) {
                best = separator;
                bestAgreeing = agreeing;
                bestFields = int(fields);
            }
        }
    }
    return best;
}

bool GuessHeaderLine(const std::vector<CsvRecord> &records)
{
    auto record = records.begin();
    while (record != records.end() && IsBlankRecord(*record))
        ++record;
    if (record == records.end() || HoldsDateOrNumber(*record))
        return false;
    // The search starts after the candidate, so a file with a single filled line has no header.
    return std::any_of(record + 1, records.end(), HoldsDateOrNumber);
}
