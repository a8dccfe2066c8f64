#include "cli/clireports.h"

#include <QByteArray>
#include <QStringList>

#include "cli/dataview.h"
#include "exchange/csv.h"
#include "finance/recomputestatistics.h"

namespace {

// Collects UTF-8 output and writes it in large blocks.
class Output
{
  public:
    explicit Output(std::FILE *file) : m_file(file) {}
    ~Output() { flush(); }
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    void append(const QString &text)
    {
        m_buffer += text.toUtf8();
        if (m_buffer.size() >= kBlock)
            flush();
    }

  private:
    static constexpr qsizetype kBlock = 1 << 20;
    void flush()
    {
        std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()), m_file);
        m_buffer.clear();
    }

    std::FILE *m_file;
    QByteArray m_buffer;
};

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
    Output output(out);
    VisitPreOrder(tree, [&output](const StatsNode &node, int depth) {
        output.append(
            QStringLiteral("%1\t%2\t%3\n").arg(depth).arg(tsvField(node.label), node.amount));
    });
}

void WriteList(const DataView &view, const CliOptions &options, std::FILE *out)
{
    const auto writeLine = options.format == CliOptions::Csv
                               ? +[](const QStringList &cells) { return CsvLine(cells); }
                               : tsvLine;
    const DailyInputCells &cells = view.cells();
    Output output(out);
    QStringList line;
    for (int position : view.shownPositions()) {
        const DailyInputRecord &record = view.rows().records()[size_t(position)];
        line.clear();
        for (int column = 0; column < DailyInputCells::ColumnCount; ++column)
            line << (column == DailyInputCells::Value ? cells.valueText(record)
                                                      : cells.cell(record, column));
        output.append(writeLine(line));
    }
}
