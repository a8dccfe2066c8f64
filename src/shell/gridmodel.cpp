#include "shell/gridmodel.h"

#include <algorithm>

#include "shell/gridcellsource.h"

CGridModel::CGridModel(QObject *parent) : QAbstractTableModel(parent)
{
}

CGridModel::Batch::Batch(CGridModel &model) : m_model(model)
{
    m_model.beginBatch();
}

CGridModel::Batch::~Batch()
{
    m_model.endBatch();
}

void CGridModel::beginBatch()
{
    ++m_batchDepth;
}

void CGridModel::endBatch()
{
    if (--m_batchDepth > 0 || !m_indexStale)
        return;
    beginResetModel();
    rebuildShownIndex();
    endResetModel();
}

void CGridModel::rebuildShownIndex()
{
    m_shown.clear();
    for (int r = 1; r <= m_rowCount; ++r) {
        if (!m_hidden[r - 1])
            m_shown.push_back(r);
    }
    m_indexStale = false;
}

void CGridModel::setColumns(const QStringList &headers)
{
    beginResetModel();
    m_headers = headers;
    m_alignments.assign(headers.size(), Qt::AlignLeft | Qt::AlignVCenter);
    dropRows();
    endResetModel();
}

void CGridModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column >= 0 && column < int(m_alignments.size()))
        m_alignments[column] = alignment;
}

Qt::Alignment CGridModel::columnAlignment(int column) const
{
    return column >= 0 && column < int(m_alignments.size()) ? m_alignments[size_t(column)]
                                                            : Qt::AlignLeft | Qt::AlignVCenter;
}

void CGridModel::setTints(const QColor &evenRows, const QColor &oddRows)
{
    m_evenTint = evenRows;
    m_oddTint = oddRows;
}

void CGridModel::repaintAll()
{
    if (!m_shown.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void CGridModel::setCellSource(GridCellSource *source)
{
    beginResetModel();
    dropRows();
    m_source = source;
    endResetModel();
}

int CGridModel::appendRow(const QStringList &cells, bool shown)
{
    const int columns = m_source ? 0 : int(m_headers.size());
    for (int c = 0; c < columns; ++c)
        m_cells.push_back(c < cells.size() ? cells[c] : QString());
    m_hidden.push_back(!shown);
    const int row = ++m_rowCount;
    if (!shown)
        return row;
    if (m_batchDepth > 0) {
        m_indexStale = true;
        return row;
    }
    const int at = int(m_shown.size());
    beginInsertRows(QModelIndex(), at, at);
    m_shown.push_back(row);
    endInsertRows();
    return row;
}

void CGridModel::removeDataRow(int row)
{
    if (!validDataRow(row))
        return;
    const int viewRow = viewRowOf(row);
    if (viewRow >= 0)
        beginRemoveRows(QModelIndex(), viewRow, viewRow);
    if (m_source) {
        m_source->removeRow(row);
    } else {
        const auto columns = std::ptrdiff_t(m_headers.size());
        const auto first = m_cells.begin() + (row - 1) * columns;
        m_cells.erase(first, first + columns);
    }
    m_hidden.erase(m_hidden.begin() + (row - 1));
    --m_rowCount;
    // Rows after the removed one move up by one number.
    const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), row);
    auto next = (at != m_shown.end() && *at == row) ? m_shown.erase(at) : at;
    for (; next != m_shown.end(); ++next)
        --*next;
    if (viewRow >= 0)
        endRemoveRows();
}

void CGridModel::clearRows()
{
    beginResetModel();
    dropRows();
    endResetModel();
}

void CGridModel::dropRows()
{
    m_cells.clear();
    m_hidden.clear();
    m_shown.clear();
    m_rowCount = 0;
    m_indexStale = false;
}

QString CGridModel::cellText(int row, int column) const
{
    if (column < 0 || column >= int(m_headers.size()))
        return QString();
    if (row == 0)
        return m_headers[column];
    if (!validDataRow(row))
        return QString();
    if (m_source)
        return m_source->cellText(row, column);
    return m_cells[std::size_t(row - 1) * m_headers.size() + column];
}

void CGridModel::setCellText(int row, int column, const QString &text)
{
    if (m_source || !validDataRow(row) || column < 0 || column >= int(m_headers.size()))
        return;
    m_cells[std::size_t(row - 1) * m_headers.size() + column] = text;
    const int viewRow = viewRowOf(row);
    if (viewRow >= 0)
        emit dataChanged(index(viewRow, column), index(viewRow, column));
}

void CGridModel::rowChanged(int row)
{
    const int viewRow = viewRowOf(row);
    if (viewRow >= 0 && columnCount() > 0)
        emit dataChanged(index(viewRow, 0), index(viewRow, columnCount() - 1));
}

QStringList CGridModel::rowCells(int row) const
{
    if (!validDataRow(row))
        return {};
    QStringList cells;
    cells.reserve(m_headers.size());
    for (int c = 0; c < int(m_headers.size()); ++c)
        cells << cellText(row, c);
    return cells;
}

bool CGridModel::isRowShown(int row) const
{
    return validDataRow(row) && !m_hidden[row - 1];
}

void CGridModel::setRowShown(int row, bool shown)
{
    if (!validDataRow(row) || isRowShown(row) == shown)
        return;
    m_hidden[row - 1] = !shown;
    if (m_batchDepth > 0) {
        m_indexStale = true;
        return;
    }
    const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), row);
    const int viewRow = int(at - m_shown.begin());
    if (shown) {
        beginInsertRows(QModelIndex(), viewRow, viewRow);
        m_shown.insert(at, row);
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), viewRow, viewRow);
        m_shown.erase(at);
        endRemoveRows();
    }
}

int CGridModel::gridRowAt(int viewRow) const
{
    if (viewRow < 0 || viewRow >= int(m_shown.size()))
        return -1;
    return m_shown[viewRow];
}

int CGridModel::viewRowOf(int row) const
{
    const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), row);
    if (at == m_shown.end() || *at != row)
        return -1;
    return int(at - m_shown.begin());
}

int CGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int CGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant CGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_shown.size()))
        return {};
    const int row = m_shown[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, index.column());
    case Qt::BackgroundRole:
        return row % 2 == 0 ? m_evenTint : m_oddTint;
    case Qt::TextAlignmentRole:
        return int(m_alignments[index.column()]);
    default:
        return {};
    }
}

QVariant CGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_headers.size()))
        return {};
    if (role == Qt::DisplayRole)
        return m_headers[section];
    return {};
}
