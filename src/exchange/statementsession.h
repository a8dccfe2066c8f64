#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "exchange/csvformat.h"
#include "exchange/statementcolumns.h"
#include "exchange/statementmapping.h"
#include "exchange/statementprofile.h"

// An import on its way through the steps of its dialog: the file's bytes, the choices made so
// far (format, columns, accounts) and the lines they give.
class StatementSession
{
  public:
    // Reads the file and takes its format from the remembered profile that fits it, else from
    // what the bytes show; the columns and accounts come from that profile, else the columns
    // are guessed. False, with `error` set, when the file cannot be read.
    bool load(const QString &path, const std::vector<StatementProfile> &profiles, QString &error);
    // Reads the bytes again in `format`. Columns are guessed again when the separator or the
    // header line changed, since their numbers then mean other columns.
    void setFormat(const CsvFileFormat &format);

    const CsvFileFormat &format() const { return m_format; }
    const std::vector<CsvRecord> &records() const { return m_records; }
    // The records that hold operations.
    std::vector<const CsvRecord *> dataRecords() const;
    // The widest record's number of fields.
    int columnCount() const { return m_columnCount; }
    // The header's name of each column, else "Column N".
    QStringList columnNames() const;

    StatementColumns columns;
    // The date format was chosen by a person (now or for the profile), not guessed.
    bool dateFormatChosen = false;
    StatementAccounts accounts;

    // Maps the records with the current choices and marks the likely duplicates; reads the
    // data file.
    const std::vector<StatementLine> &mapLines();
    std::vector<StatementLine> &lines() { return m_lines; }
    // The choices, to be remembered for the bank account.
    StatementProfile profile() const;

  private:
    void readRecords();
    bool columnsFit(const StatementColumns &candidate) const;

    QByteArray m_bytes;
    CsvFileFormat m_format;
    std::vector<CsvRecord> m_records;
    int m_columnCount = 0;
    std::vector<StatementLine> m_lines;
};
