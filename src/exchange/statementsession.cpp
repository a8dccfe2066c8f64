/*
 * Holds one opened statement from its bytes to the lines offered for import. Loading detects the
 * format, parses the records and takes the columns from a matching profile or a guess; mapLines
 * then builds the lines from records, columns and accounts. The bytes are kept so that a new
 * format can be applied without reading the file again. Only mapLines renews the lines, so it has
 * to run again after a change of format, columns or accounts.
 */
#include "exchange/statementsession.h"

#include <algorithm>

#include <QFile>

#include "exchange/statementduplicates.h"

namespace {

// Passing false for the header makes a header line count as a record too. The pointer holds only
// until `records` changes.
const CsvRecord *FirstRecord(const std::vector<CsvRecord> &records)
{
    const auto data = StatementDataRecords(records, false);
    return data.empty() ? nullptr : data.front();
}

} // namespace

bool StatementSession::load(const QString &path, const std::vector<StatementProfile> &profiles,
                            QString &error)
{
    QFile file(path);
    // Nothing in the session has changed yet, so a failed open leaves the former statement in
    // place.
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The file cannot be read: %1").arg(file.errorString());
        return false;
    }
    m_bytes = file.readAll();
    m_format = DetectCsvFileFormat(m_bytes);
    readRecords();
    const CsvRecord *first = FirstRecord(m_records);
    const StatementProfile *profile =
        first ? FindStatementProfile(profiles, m_format.separator, *first) : nullptr;
    if (profile) {
        // The detected format only serves to find the profile; the profile's own may have another
        // encoding or header setting, hence the second parse. That parse replaces the records
        // `first` points into, so `first` must not be used after it.
        m_format = profile->format;
        readRecords();
        accounts = profile->accounts;
    }
    // A profile can match and still not fit: one that uses column index 6 fails in a file of five
    // columns. Its format and accounts are kept then, but the columns are guessed.
    dateFormatChosen = profile && columnsFit(profile->columns);
    columns = dateFormatChosen
                  ? profile->columns
                  : GuessStatementColumns(m_records, m_format.header, m_format.separator);
    m_lines.clear();
    return true;
}

void StatementSession::setFormat(const CsvFileFormat &format)
{
    // Compared before m_format is overwritten. A change of encoding alone leaves the columns where
    // they were, so the choices made for them survive.
    const bool sameShape =
        format.separator == m_format.separator && format.header == m_format.header;
    m_format = format;
    readRecords();
    // columnsFit relies on the column count that readRecords has just renewed.
    if (!sameShape || !columnsFit(columns)) {
        columns = GuessStatementColumns(m_records, m_format.header, m_format.separator);
        dateFormatChosen = false;
    }
}

std::vector<const CsvRecord *> StatementSession::dataRecords() const
{
    return StatementDataRecords(m_records, m_format.header);
}

QStringList StatementSession::columnNames() const
{
    const CsvRecord *first = m_format.header ? FirstRecord(m_records) : nullptr;
    QStringList names;
    // Runs to the widest record, so a header of four names over rows of five fields yields "Column
    // 5" for the last.
    for (int column = 0; column < m_columnCount; ++column) {
        const QString name = first ? first->fields.value(column).trimmed() : QString();
        names << (name.isEmpty() ? QStringLiteral("Column %1").arg(column + 1) : name);
    }
    return names;
}

const std::vector<StatementLine> &StatementSession::mapLines()
{
    m_lines = MapStatement(m_records, m_format.header, columns, accounts);
    // Without a time column the lines all stand at 00:00, so only their day can be compared with
    // stored operations.
    MarkLikelyDuplicates(m_lines, columns.time >= 0);
    return m_lines;
}

StatementProfile StatementSession::profile() const
{
    StatementProfile profile;
    profile.format = m_format;
    profile.columns = columns;
    profile.accounts = accounts;
    const CsvRecord *first = FirstRecord(m_records);
    if (m_format.header && first)
        profile.headerNames = first->fields;
    // The width of the first record, not m_columnCount, because FindStatementProfile compares it
    // with the first record of the next file.
    profile.columnCount = first ? int(first->fields.size()) : 0;
    return profile;
}

void StatementSession::readRecords()
{
    m_records = ReadCsvRecords(DecodeText(m_bytes, m_format.encoding), m_format.separator);
    m_columnCount = 0;
    for (const CsvRecord &record : m_records)
        m_columnCount = std::max(m_columnCount, int(record.fields.size()));
}

bool StatementSession::columnsFit(const StatementColumns &candidate) const
{
    // Unused columns are -1 and pass the upper bound, so the needed ones are tested for >= 0: the
    // date, and either the amount or both debit and credit.
    QList<int> used{candidate.date, candidate.time, candidate.amount, candidate.debit,
                    candidate.credit};
    used << candidate.text;
    return candidate.date >= 0 &&
           (candidate.amount >= 0 || (candidate.debit >= 0 && candidate.credit >= 0)) &&
           std::all_of(used.begin(), used.end(),
                       [this](int column) { return column < m_columnCount; });
}
