/*
 * Guesses which columns of a bank statement hold the date, time, amounts and text.
 * GuessStatementColumns condenses each column of the first 200 data records into a ColumnShape and
 * then chooses in a fixed order, date, time, amounts, text, since each step passes over columns
 * already taken. The cells decide; header names serve only to tell debit from credit.
 * StatementDataRecords returns pointers into the caller's vector, which must stay alive and
 * unchanged while they are used.
 */
#include "exchange/statementcolumns.h"

#include <algorithm>
#include <array>

#include "exchange/statementamount.h"

namespace {

// Enough lines to judge a column by.
constexpr size_t kSampleRecords = 200;

// Looked for anywhere in a header, in any case, so "Paid out (EUR)" counts as debit.
constexpr std::array kDebitNames{"debit", "soll", "withdrawal", "paid out", "money out"};
constexpr std::array kCreditNames{"credit", "haben", "deposit", "paid in", "money in"};

// What the sampled cells of one column are.
struct ColumnShape
{
    int filled = 0;
    int dates = 0;
    int times = 0;
    int amounts = 0;
    int signedOrDecimal = 0; // amounts with a sign or a decimal part, unlike account numbers
    double textLength = 0;   // average length of the cells that are not amounts
};

// The tests are independent of each other, so one cell can raise several counts. Blank cells raise
// none, and the callers compare against filled, not against the number of records.
ColumnShape Shape(const QStringList &cells)
{
    ColumnShape shape;
    qsizetype textChars = 0;
    int textCells = 0;
    for (const QString &cell : cells) {
        const QString trimmed = cell.trimmed();
        if (trimmed.isEmpty())
            continue;
        ++shape.filled;
        shape.dates += !LikelyDateFormats({trimmed}).empty();
        shape.times += ParseStatementTime(trimmed).has_value();
        // The decimal separator is not known yet, so a cell that reads as an amount either way
        // counts.
        const bool amount = ParseAmount(trimmed, u'.') || ParseAmount(trimmed, u',');
        shape.amounts += amount;
        shape.signedOrDecimal += amount && (trimmed.contains(u'-') || trimmed.contains(u'(') ||
                                            trimmed.contains(u'.') || trimmed.contains(u','));
        if (!amount) {
            textChars += trimmed.size();
            ++textCells;
        }
    }
    // 0 means the column has no text cells, and LongestTextColumn passes over it.
    shape.textLength = textCells ? double(textChars) / textCells : 0.0;
    return shape;
}

bool HeaderNames(const QString &header, const auto &names)
{
    return std::any_of(names.begin(), names.end(), [&header](const char *name) {
        return header.contains(QLatin1String(name), Qt::CaseInsensitive);
    });
}

int FirstColumn(const std::vector<ColumnShape> &shapes, const auto &accepts)
{
    for (size_t column = 0; column < shapes.size(); ++column) {
        if (accepts(int(column), shapes[column]))
            return int(column);
    }
    return -1;
}

// One signed amount column, or debit and credit when the header names both.
void GuessAmountColumns(StatementColumns &columns, const std::vector<ColumnShape> &shapes,
                        const QStringList &names)
{
    // Every filled cell must be an amount and at least one must show a sign or a separator, so a
    // column of plain account numbers is not taken. The date and time columns must be set before
    // this runs.
    const auto isAmount = [&columns](int column, const ColumnShape &s) {
        return column != columns.date && column != columns.time && s.filled > 0 &&
               s.amounts == s.filled && s.signedOrDecimal > 0;
    };
    // Without a header, names is empty and value() gives an empty string, so neither debit nor
    // credit is found and the single amount column is sought instead.
    columns.debit = FirstColumn(shapes, [&](int column, const ColumnShape &s) {
        return isAmount(column, s) && HeaderNames(names.value(column), kDebitNames);
    });
    columns.credit = FirstColumn(shapes, [&](int column, const ColumnShape &s) {
        return isAmount(column, s) && HeaderNames(names.value(column), kCreditNames);
    });
    // One of the two alone is not used: a lone debit match is dropped, and the first amount column
    // takes its place.
    if (columns.debit < 0 || columns.credit < 0) {
        columns.debit = columns.credit = -1;
        columns.amount = FirstColumn(shapes, isAmount);
    }
}

// Of the columns not chosen yet, the one with the longest texts; -1 when none holds text.
int LongestTextColumn(const StatementColumns &columns, const std::vector<ColumnShape> &shapes)
{
    // Columns not found are -1 here, which no real index equals.
    const QList<int> used{columns.date, columns.time, columns.amount, columns.debit,
                          columns.credit};
    int longest = -1;
    for (int column = 0; column < int(shapes.size()); ++column) {
        // The comparison is strict, so of equally long columns the leftmost wins.
        const double length = shapes[size_t(column)].textLength;
        if (!used.contains(column) && length > 0 &&
            (longest < 0 || length > shapes[size_t(longest)].textLength))
            longest = column;
    }
    return longest;
}

} // namespace

std::vector<const CsvRecord *> StatementDataRecords(const std::vector<CsvRecord> &records,
                                                    bool header)
{
    std::vector<const CsvRecord *> data;
    data.reserve(records.size());
    // Without a header the flag starts out true and every filled record is kept. With one, the
    // first filled record merely sets it, so blank lines above the header do no harm.
    bool headerSkipped = !header;
    for (const CsvRecord &record : records) {
        if (IsBlankRecord(record))
            continue;
        if (headerSkipped)
            data.push_back(&record);
        headerSkipped = true;
    }
    return data;
}

QStringList ColumnCells(const std::vector<const CsvRecord *> &records, int column)
{
    QStringList cells;
    cells.reserve(qsizetype(records.size()));
    // value() gives an empty string for a record too short and for column -1, so the result has
    // one cell per record in either case.
    for (const CsvRecord *record : records)
        cells << record->fields.value(column);
    return cells;
}

StatementColumns GuessStatementColumns(const std::vector<CsvRecord> &records, bool header,
                                       QChar separator)
{
    std::vector<const CsvRecord *> data = StatementDataRecords(records, header);
    data.resize(std::min(data.size(), kSampleRecords));
    // The header is missing from data, so the records are gathered again with it included; the
    // first filled one supplies the names.
    const std::vector<const CsvRecord *> first = StatementDataRecords(records, false);
    const QStringList names = header && !first.empty() ? first.front()->fields : QStringList();
    // Records may differ in length; the widest sampled one sets the number of columns.
    int columnCount = 0;
    for (const CsvRecord *record : data)
        columnCount = std::max(columnCount, int(record->fields.size()));
    std::vector<ColumnShape> shapes;
    for (int column = 0; column < columnCount; ++column)
        shapes.push_back(Shape(ColumnCells(data, column)));

    StatementColumns columns;
    // Half the filled cells are enough, which tolerates some stray text: 3 dates in 5 cells pass,
    // 2 in 5 do not. The time column below allows no exceptions.
    columns.date = FirstColumn(
        shapes, [](int, const ColumnShape &s) { return s.filled > 0 && s.dates * 2 >= s.filled; });
    columns.time = FirstColumn(shapes, [&columns](int column, const ColumnShape &s) {
        return column != columns.date && s.filled > 0 && s.times == s.filled;
    });
    GuessAmountColumns(columns, shapes, names);
    QStringList amountCells;
    // A column that was not found adds only empty cells, which cast no vote.
    for (int column : {columns.amount, columns.debit, columns.credit})
        amountCells << ColumnCells(data, column);
    // A file split by semicolons leaves the comma free for decimals, so the comma is the fallback
    // there.
    columns.decimalSeparator = DetectDecimalSeparator(amountCells, separator == u';' ? u',' : u'.');
    if (const int text = LongestTextColumn(columns, shapes); text >= 0)
        columns.text << text;
    const auto likely = LikelyDateFormats(ColumnCells(data, columns.date));
    // With no likely format, dateFormat keeps the default of StatementColumns.
    if (!likely.empty())
        columns.dateFormat = likely.front();
    return columns;
}
