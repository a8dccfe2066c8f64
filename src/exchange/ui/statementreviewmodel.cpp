/*
 * Shows the caller's statement lines as a table and writes the ticks straight back into them, so
 * the model keeps no copy that could differ. An empty fault marks a readable line, and only such a
 * line gets a check box, a tick and its record's date, accounts and value. Display and tooltip
 * texts both come from cellText(). Every way of changing ticks ends in tickedChanged(), after
 * which a listener can ask tickedCount() again.
 */
#include "exchange/ui/statementreviewmodel.h"

#include <algorithm>

#include <QBrush>

#include "data/decimalrounding.h"
#include "data/formatamount.h"

namespace {

// One title per entry of the Column enum, in the same order; headerData() indexes this array by
// section, so a new column needs its title here.
constexpr const char *kHeaders[] = {"",   "Line",  "Date",         "From",
                                    "To", "Value", "Observations", "Note"};

// Two decimals as bank amounts have them, five when the value holds more.
QString ValueText(double value)
{
    // 12.5 is the same at two and at five decimals and shows two; 1.23456 differs from 1.23 and
    // shows five, so no stored digit up to the fifth is hidden.
    const int decimals = RoundToDecimals(value, 2) == RoundToDecimals(value, 5) ? 2 : 5;
    return FormatAmount(value, decimals);
}

QString OneLine(QString text)
{
    // The pair goes first; otherwise a Windows line end would become two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

} // namespace

StatementReviewModel::StatementReviewModel(std::vector<StatementLine> &lines,
                                           std::function<QString(int)> accountName, QObject *parent)
    : QAbstractTableModel(parent), m_lines(lines), m_accountName(std::move(accountName))
{
}

// The caller has already replaced the lines by now, so no single insertion or removal can be
// announced; a reset makes the views ask for everything again.
void StatementReviewModel::reload()
{
    beginResetModel();
    endResetModel();
    emit tickedChanged();
}

void StatementReviewModel::setAllTicked(bool ticked)
{
    // A line with a fault ends up unticked even when everything is being ticked, so it can never
    // be counted as chosen.
    for (StatementLine &line : m_lines)
        line.ticked = ticked && line.fault.isEmpty();
    // Without rows the last index would be row -1, which is no valid range to announce.
    if (!m_lines.empty())
        emit dataChanged(index(0, Tick), index(rowCount() - 1, Tick), {Qt::CheckStateRole});
    emit tickedChanged();
}

int StatementReviewModel::tickedCount() const
{
    return int(std::count_if(m_lines.begin(), m_lines.end(),
                             [](const StatementLine &line) { return line.ticked; }));
}

int StatementReviewModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

int StatementReviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatementReviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const StatementLine &line = m_lines[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(line, index.column());
    case Qt::ToolTipRole:
        // The tooltip keeps the line breaks that the cell flattens to blanks.
        return index.column() == Observations ? line.record.OBSERVATIONS
                                              : cellText(line, index.column());
    case Qt::CheckStateRole:
        // An empty QVariant, unlike Qt::Unchecked, makes the view draw no check box at all.
        if (index.column() == Tick && line.fault.isEmpty())
            return line.ticked ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::ForegroundRole:
        // The fault is tested first, so a line that is also marked as a duplicate still shows red.
        if (!line.fault.isEmpty())
            return QBrush(Qt::darkRed);
        return line.duplicate ? QBrush(Qt::darkGray) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == Value || index.column() == Line)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant StatementReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QVariant();
    return QString::fromLatin1(kHeaders[section]);
}

Qt::ItemFlags StatementReviewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Tick && m_lines[size_t(index.row())].fault.isEmpty())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool StatementReviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Asking flags() again keeps a direct call from ticking an unreadable line, which the view
    // alone would not prevent.
    if (!index.isValid() || role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    // Only a full check counts; a partial one unticks the line.
    m_lines[size_t(index.row())].ticked = value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickedChanged();
    return true;
}

QString StatementReviewModel::cellText(const StatementLine &line, int column) const
{
    const DailyInputRecord &r = line.record;
    // An unreadable line still shows its number, its observations and its fault as the note; the
    // other cells stay blank rather than show record values that could be mistaken for the
    // statement's.
    const bool readable = line.fault.isEmpty();
    switch (column) {
    case Line:
        return QString::number(line.line);
    case Date:
        return readable ? r.DATE : QString();
    case From:
        return readable ? m_accountName(r.ACCFROM) : QString();
    case To:
        return readable ? m_accountName(r.ACCTO) : QString();
    case Value:
        return readable ? ValueText(r.VALUE) : QString();
    case Observations:
        return OneLine(r.OBSERVATIONS);
    case Note:
        return readable ? (line.duplicate ? tr("Likely a duplicate") : QString()) : line.fault;
    default:
        return QString();
    }
}
