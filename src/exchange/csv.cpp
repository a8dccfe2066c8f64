/*
 * Splits CSV text into records and writes fields back with matching quotes. RecordScanner goes
 * through the text once and keeps its position and line number between calls of next(), so records
 * come strictly in order. ReadCsvRecords drives it to the end or to a limit. What CsvField writes
 * is read back unchanged when the separator is the same.
 */
#include "exchange/csv.h"

namespace {

// Reads the records of a text one after the other, counting its lines as it goes.
class RecordScanner
{
  public:
    RecordScanner(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    bool atEnd() const { return m_position >= m_text.size(); }

    // Call it only while atEnd() is false; at the end it would still return a record of one empty
    // field. "a,b" with a line break after it is one record, since the break is consumed with it.
    CsvRecord next()
    {
        CsvRecord record;
        record.line = m_line;
        QString field;
        bool quoted = false;
        while (!atEnd()) {
            const QChar c = m_text[m_position++];
            if (quoted) {
                // Inside quotes, separators and line breaks are text, and a doubled quote stands
                // for one: "a""b" reads as a"b. Breaks still raise the line number, so later
                // records report the right line.
                if (c != u'"') {
                    field += c;
                    if (isLineEnd(c))
                        ++m_line;
                } else if (!atEnd() && m_text[m_position] == u'"') {
                    field += c;
                    ++m_position;
                } else {
                    // The field goes on until a separator or line end, so text after the closing
                    // quote is appended: "ab"c reads as abc.
                    quoted = false;
                }
            } else if (c == m_separator) {
                record.fields << field;
                field.clear();
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && !atEnd() && m_text[m_position] == u'\n')
                    ++m_position;
                ++m_line;
                record.fields << field;
                return record;
            } else if (c == u'"' && field.isEmpty()) {
                quoted = true;
            } else {
                // A quote inside an unquoted field is an ordinary character, as spreadsheets
                // read it.
                field += c;
            }
        }
        // Reached when the text ends without a line break; the last field is still pending and has
        // to be stored.
        record.unclosedQuote = quoted;
        record.fields << field;
        return record;
    }

  private:
    // A line ends at LF, and at a CR that no LF follows.
    bool isLineEnd(QChar c) const
    {
        return c == u'\n' || (c == u'\r' && (atEnd() || m_text[m_position] != u'\n'));
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_position = 0;
    int m_line = 1;
};

} // namespace

std::vector<CsvRecord> ReadCsvRecords(QStringView text, QChar separator, int maxRecords)
{
    std::vector<CsvRecord> records;
    RecordScanner scanner(text, separator);
    // A negative limit means no limit, and 0 reads nothing.
    while (!scanner.atEnd() && (maxRecords < 0 || int(records.size()) < maxRecords))
        records.push_back(scanner.next());
    return records;
}

bool IsBlankRecord(const CsvRecord &record)
{
    for (const QString &field : record.fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString CsvField(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added: 5" pipe becomes "5"" pipe".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvLine(const QStringList &fields, QChar separator)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += CsvField(fields[i], separator);
    }
    line += QStringLiteral("\r\n");
    return line;
}
