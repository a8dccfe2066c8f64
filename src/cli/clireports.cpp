#include "cli/clireports.h"

#include <QStringList>

#include "cli/clioutput.h"
#include "cli/dataview.h"
#include "exchange/csv.h"
#include "finance/recomputestatistics.h"

namespace {

// A control character that is not a tab or a line break, as \xHH with its code point, so that
// no byte of the data can reach a terminal or a reader of the lines unescaped.
bool isOtherControl(QChar c)
{
    return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r';
}

QString controlEscape(QChar c)
{
    return QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
}

// Backslash, tab, line feed and carriage return as \\, \t, \n, \r, so a cell stays on its line.
QString tsvField(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            if (isOtherControl(c))
                escaped += controlEscape(c);
            else
                escaped += c;
        }
    }
    return escaped;
}

// The cells escaped and joined by tabs, ending in a line feed.
QString tsvLine(const QStringList &cells)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += u'\t';
        line += tsvField(cells[i]);
    }
    return line + u'\n';
}

// RFC 4180, with the control characters other than tab and line breaks escaped as in tsv.
QString csvLine(const QStringList &cells)
{
    QStringList fields;
    for (const QString &cell : cells) {
        QString field;
        field.reserve(cell.size());
        for (QChar c : cell)
            field += isOtherControl(c) ? controlEscape(c) : QString(c);
        fields << field;
    }
    return CsvLine(fields);
}

} // namespace

void WriteStats(DataView &view, const CliOptions &options, std::FILE *out)
{
    StatisticsOptions statistics;
    statistics.group = options.group;
    statistics.oper = options.oper;
    statistics.order = options.order;
    statistics.currency = view.displayCurrency(options.displayCurrency);
    statistics.decimalSeparator = view.cells().decimalSeparator();
    statistics.thousandsSeparator = view.cells().thousandsSeparator();
    const DailyInputTable &rows = view.rows();
    const std::vector<StatsNode> tree =
        RecomputeStatistics(view.shownIds(), view.filterAccount(), statistics, view.accounts(),
                            view.currencies(), [&rows](int id) { return rows.find(id); });
    CliOutput output(out);
    VisitPreOrder(tree, [&output](const StatsNode &node, int depth) {
        output.append(
            QStringLiteral("%1\t%2\t%3\n").arg(depth).arg(tsvField(node.label), node.amount));
    });
    output.finish();
}

void WriteList(const DataView &view, const CliOptions &options, std::FILE *out)
{
    const auto writeLine = options.format == CliOptions::Csv ? csvLine : tsvLine;
    const DailyInputCells &cells = view.cells();
    CliOutput output(out);
    QStringList line;
    for (int position : view.shownPositions()) {
        const DailyInputRecord &record = view.rows().records()[size_t(position)];
        line.clear();
        for (int column = 0; column < DailyInputCells::ColumnCount; ++column)
            line << (column == DailyInputCells::Value ? cells.valueText(record)
                                                      : cells.cell(record, column));
        output.append(writeLine(line));
    }
    output.finish();
}
