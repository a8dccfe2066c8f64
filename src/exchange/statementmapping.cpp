/*
 * Turns the data records of a statement into operations between the bank account and a
 * counter-account. Each record is read by itself: date and time first, then the amount, whose sign
 * picks the accounts, then the text. A cell that cannot be read does not stop the run; the first
 * fault found stays with its line, which is left unticked. The accounts are used as given, since
 * StatementAccountsFault is a separate check for the caller.
 */
#include "exchange/statementmapping.h"

#include <cmath>
#include <optional>

#include "data/datetimetext.h"
#include "exchange/statementamount.h"

namespace {

constexpr auto kObservationJoin = " - ";

// The amount of a line, signed as the bank sees it, or the fault that keeps it from being read.
class AmountReading
{
  public:
    // All the reading happens here. QStringList::value gives an empty string for an index out of
    // range, so a column of -1 or a record that is too short reads as an empty cell.
    AmountReading(const StatementColumns &columns, const QStringList &fields)
    {
        // A chosen amount column wins; debit and credit are then not looked at.
        if (columns.amount >= 0) {
            m_amount = read(fields.value(columns.amount), columns.decimalSeparator);
        } else {
            const auto debit = read(fields.value(columns.debit), columns.decimalSeparator);
            const auto credit = read(fields.value(columns.credit), columns.decimalSeparator);
            // Without this return, a readable credit beside an unreadable debit would still set an
            // amount.
            if (!m_fault.isEmpty())
                return;
            // A 0 counts as unused, so debit 25.00 with credit 0.00 is no conflict and gives -25.
            // The column decides the direction, whatever sign the cell has: a debit of -25.00
            // gives -25 too.
            if (debit.value_or(0) != 0 && credit.value_or(0) != 0)
                m_fault = QStringLiteral("The line has both a debit and a credit amount");
            else if (debit.value_or(0) != 0)
                m_amount = -std::abs(*debit);
            else
                m_amount = credit ? std::optional(std::abs(*credit)) : debit;
        }
        // Absent and zero amounts get different faults: two empty cells give no amount, while a
        // debit of 0.00 beside an empty credit gives 0.
        if (m_fault.isEmpty() && !m_amount)
            m_fault = QStringLiteral("The line has no amount");
        else if (m_fault.isEmpty() && *m_amount == 0)
            m_fault = QStringLiteral("The amount is 0");
    }

    const QString &fault() const { return m_fault; }
    // 0 whenever there is a fault, so callers must look at fault() first.
    double amount() const { return m_amount.value_or(0); }

  private:
    // No value for an empty cell; an unreadable one sets the fault.
    std::optional<double> read(const QString &cell, QChar decimalSeparator)
    {
        if (cell.trimmed().isEmpty())
            return std::nullopt;
        const auto amount = ParseAmount(cell, decimalSeparator);
        // The first unreadable cell keeps its message when debit and credit both fail.
        if (!amount && m_fault.isEmpty())
            m_fault = QStringLiteral("The amount \"%1\" cannot be read").arg(cell.trimmed());
        return amount;
    }

    std::optional<double> m_amount;
    QString m_fault;
};

// Cells are joined in the order of `columns`, not of the file. "Shop", an empty cell and "Card 12"
// give "Shop - Card 12", with no doubled separator.
QString JoinedText(const QStringList &fields, const QList<int> &columns)
{
    QStringList parts;
    for (int column : columns) {
        const QString part = fields.value(column).trimmed();
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QLatin1String(kObservationJoin));
}

// The date and time of the line as stored, or the fault.
QString ReadMoment(const StatementColumns &columns, const QStringList &fields, QString &fault)
{
    const QString dateCell = fields.value(columns.date).trimmed();
    const auto date = ParseStatementDate(dateCell, columns.dateFormat);
    if (!date) {
        fault = dateCell.isEmpty() ? QStringLiteral("The line has no date")
                                   : QStringLiteral("The date \"%1\" cannot be read as %2")
                                         .arg(dateCell, DateFormatName(columns.dateFormat));
        return QString();
    }
    QTime time(0, 0);
    if (columns.time >= 0) {
        // Once a time column is chosen, an empty cell in it is a fault and does not mean 00:00.
        const QString timeCell = fields.value(columns.time).trimmed();
        const auto read = ParseStatementTime(timeCell);
        if (!read) {
            fault = QStringLiteral("The time \"%1\" cannot be read").arg(timeCell);
            return QString();
        }
        time = *read;
    }
    return FormatDateTimeText(*date, time);
}

StatementLine MapRecord(const CsvRecord &record, const StatementColumns &columns,
                        const StatementAccounts &accounts)
{
    StatementLine line;
    line.line = record.line;
    // The bounds of the fields are in doubt here, so none is read and the record keeps its
    // defaults.
    if (record.unclosedQuote) {
        line.fault = QStringLiteral("A quoted field is not closed");
        return line;
    }
    DailyInputRecord &operation = line.record;
    operation.DATE = ReadMoment(columns, record.fields, line.fault);
    const AmountReading amount(columns, record.fields);
    // A date or time fault comes before an amount fault. The rest is filled in either way, so a
    // faulty line still carries what could be read.
    if (line.fault.isEmpty())
        line.fault = amount.fault();
    // With bank 1, money in 2 and money out 3, -25 goes from 1 to 3 and 25 from 2 to 1, both with
    // VALUE 25. An unread amount counts as 0 and takes the money-in side.
    const bool out = amount.amount() < 0;
    operation.ACCFROM = out ? accounts.bank : accounts.moneyIn;
    operation.ACCTO = out ? accounts.moneyOut : accounts.bank;
    operation.VALUE = std::abs(amount.amount());
    operation.OBSERVATIONS = JoinedText(record.fields, columns.text);
    line.ticked = line.fault.isEmpty();
    return line;
}

} // namespace

// An account of 0 means not chosen. Those tests come first, so the last one never compares two
// unchosen accounts. Money in and money out may be the same account.
QString StatementAccountsFault(const StatementAccounts &accounts)
{
    if (accounts.bank == 0)
        return QStringLiteral("Choose the bank account of the statement");
    if (accounts.moneyIn == 0 || accounts.moneyOut == 0)
        return QStringLiteral("Choose the accounts for money in and for money out");
    if (accounts.moneyIn == accounts.bank || accounts.moneyOut == accounts.bank)
        return QStringLiteral("Money in and money out need accounts other than the bank account");
    return QString();
}

std::vector<StatementLine> MapStatement(const std::vector<CsvRecord> &records, bool header,
                                        const StatementColumns &columns,
                                        const StatementAccounts &accounts)
{
    std::vector<StatementLine> lines;
    // These point into `records`, which must stay unchanged while they are in use.
    const std::vector<const CsvRecord *> data = StatementDataRecords(records, header);
    lines.reserve(data.size());
    for (const CsvRecord *record : data)
        lines.push_back(MapRecord(*record, columns, accounts));
    return lines;
}
