/*
 * Keeps a grid's rows under their stored numbers and derives from them what the view sees. When a
 * sort is on, m_order lists the data rows in sorted order and m_rank is its inverse; m_shown is
 * the visible subset in the same order, so a binary search by rank finds a row's view position.
 * Single changes patch these vectors between Qt's begin and end signals. Inside a Batch,
 * appending, showing, hiding and re-placing rows set stale flags instead, and the outermost end
 * rebuilds once in a single reset.
 */
#include "shell/gridmodel.h"

#include <algorithm>

#include "data/appvalues.h"
#include "data/sortvalue.h"
#include "shell/gridcellsource.h"

namespace {

// A row's sort key, taken once per sort; a row without a value (an empty cell) sorts last in
// either direction, and rows of equal value keep their stored order. A number key holds its
// value negated for a descending sort.
struct NumberKey
{
    double value;
    int row;
    bool missing;
};

struct TextKey
{
    QCollatorSortKey key;
    int row;
    bool missing;
};

NumberKey numberKey(std::optional<double> value, int row, Qt::SortOrder order)
{
    const double sign = order == Qt::DescendingOrder ? -1.0 : 1.0;
    // Negating lets one ascending comparison serve both directions: descending, 5 and 3 become -5
    // and -3, so 5 comes first. The 0 of a missing value never meets a real value, because
    // `missing` is compared first.
    return {sign * value.value_or(0), row, !value};
}

inline bool numberKeyBefore(const NumberKey &a, const NumberKey &b)
{
    if (a.missing != b.missing)
        return b.missing;
    if (a.value != b.value)
        return a.value < b.value;
    // std::sort is not stable, so the row number has to break ties to keep the stored order.
    return a.row < b.row;
}

// `compared` is the collation of a against b, before the direction.
inline bool textBefore(bool missingA, bool missingB, int compared, int rowA, int rowB,
                       Qt::SortOrder order)
{
    // Settled before the direction is looked at, which keeps empty cells last in a descending sort
    // too.
    if (missingA != missingB)
        return missingB;
    if (compared != 0)
        return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    return rowA < rowB;
}

} // namespace

CGridModel::CGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    // "Item 9" before "Item 10", as a person reads them.
    m_collator.setNumericMode(true);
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
    // An inner batch leaves the work to the outermost one, and a batch that made nothing stale
    // spares the view a reset.
    if (--m_batchDepth > 0 || (!m_indexStale && !m_orderStale))
        return;
    beginResetModel();
    // The order comes first, since the shown index is read off m_order.
    if (m_orderStale)
        sortRows();
    rebuildShownIndex();
    endResetModel();
}

void CGridModel::rebuildShownIndex()
{
    m_shown.clear();
    const auto take = [this](int row) {
        // Rows count from 1 and the vectors from 0, so row r has its flag at r - 1.
        if (!m_hidden[size_t(row - 1)])
            m_shown.push_back(row);
    };
    if (sorted()) {
        for (const int row : m_order)
            take(row);
    } else {
        for (int row = 1; row <= m_rowCount; ++row)
            take(row);
    }
    m_indexStale = false;
}

void CGridModel::setColumns(const QStringList &headers)
{
    beginResetModel();
    m_headers = headers;
    m_alignments.assign(headers.size(), Qt::AlignLeft | Qt::AlignVCenter);
    m_sortKinds.assign(headers.size(), GridSortKind::Text);
    // The old sort column may not exist among the new headers, and dropRows leaves it set.
    m_sortColumn = -1;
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

void CGridModel::setColumnSortKind(int column, GridSortKind kind)
{
    if (column >= 0 && column < int(m_sortKinds.size()))
        m_sortKinds[size_t(column)] = kind;
}

void CGridModel::setSortValues(SortValues values)
{
    m_sortValues = std::move(values);
}

void CGridModel::setTints(const QColor &evenRows, const QColor &oddRows)
{
    m_evenTint = evenRows;
    m_oddTint = oddRows;
}

void CGridModel::repaintAll()
{
    // Without shown rows the last index would have row -1 and be invalid.
    if (!m_shown.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void CGridModel::setCellSource(GridCellSource *source)
{
    beginResetModel();
    // The row numbers refer to the old storage, so they go before the source changes.
    dropRows();
    m_source = source;
    endResetModel();
}

int CGridModel::appendRow(const QStringList &cells, bool shown)
{
    // Stored rows take exactly one text per header, which the row-major index relies on: missing
    // cells are filled with empty texts and surplus ones are ignored.
    const int columns = m_source ? 0 : int(m_headers.size());
    for (int c = 0; c < columns; ++c)
        m_cells.push_back(c < cells.size() ? cells[c] : QString());
    m_hidden.push_back(!shown);
    const int row = ++m_rowCount;
    if (sorted()) {
        // Makes the row's slot, which rankFrom fills below or the sort at the batch's end.
        m_rank.push_back(0);
        if (m_batchDepth > 0) {
            m_order.push_back(row);
            m_orderStale = true;
        } else {
            // Finding the place reads the row's cells, so a source must already hold the row at
            // this point.
            rankFrom(insertInOrder(row));
        }
    }
    if (!shown)
        return row;
    if (m_batchDepth > 0) {
        m_indexStale = true;
        return row;
    }
    // The rank must be settled by now, as the search compares ranks. Unsorted, the new row has the
    // highest number and lands at the end.
    const auto at = shownPlace(row);
    const int viewRow = int(at - m_shown.cbegin());
    beginInsertRows(QModelIndex(), viewRow, viewRow);
    m_shown.insert(at, row);
    endInsertRows();
    return row;
}

void CGridModel::removeDataRow(int row)
{
    if (!validDataRow(row))
        return;
    // Looked up before the ranks and m_shown change. A hidden row gives -1, and the view is told
    // nothing.
    const int viewRow = viewRowOf(row);
    if (viewRow >= 0)
        beginRemoveRows(QModelIndex(), viewRow, viewRow);
    if (m_source) {
        m_source->removeRow(row);
    } else {
        const auto columns = std::ptrdiff_t(m_headers.size());
        // With 4 columns, row 3 takes the texts 8 to 11.
        const auto first = m_cells.begin() + (row - 1) * columns;
        m_cells.erase(first, first + columns);
    }
    m_hidden.erase(m_hidden.begin() + (row - 1));
    if (viewRow >= 0)
        m_shown.erase(m_shown.begin() + viewRow);
    // Rows after the removed one move up by one number.
    const auto renumber = [row](std::vector<int> &rows) {
        // Removing row 3 from 1, 2, 3, 4, 5 leaves 1, 2, 4, 5, which becomes 1, 2, 3, 4.
        for (int &r : rows) {
            if (r > row)
                --r;
        }
    };
    renumber(m_shown);
    if (sorted()) {
        // Read before the row's slot in m_rank is erased.
        const size_t position = size_t(m_rank[size_t(row - 1)]);
        m_order.erase(m_order.begin() + std::ptrdiff_t(position));
        renumber(m_order);
        m_rank.erase(m_rank.begin() + (row - 1));
        // Rows placed before `position` keep their rank: erasing the slot moved their ranks along
        // with their new numbers. Those from `position` on each come one place earlier.
        rankFrom(position);
    }
    --m_rowCount;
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
    // The sort column and direction stay, so rows appended later are sorted in as before.
    m_cells.clear();
    m_hidden.clear();
    m_shown.clear();
    m_order.clear();
    m_rank.clear();
    m_rowCount = 0;
    // With no rows left there is nothing to rebuild, even inside a batch.
    m_indexStale = false;
    m_orderStale = false;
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
    // The repaint goes to the row's present position; only afterwards may placeRow move it.
    const int viewRow = viewRowOf(row);
    if (viewRow >= 0)
        emit dataChanged(index(viewRow, column), index(viewRow, column));
    if (column == m_sortColumn)
        placeRow(row);
}

void CGridModel::rowChanged(int row)
{
    const int viewRow = viewRowOf(row);
    if (viewRow >= 0 && columnCount() > 0)
        emit dataChanged(index(viewRow, 0), index(viewRow, columnCount() - 1));
    // The caller does not say which column changed, so the row is placed anew even if its sorted
    // cell is the same.
    placeRow(row);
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
    // Stopping when nothing changes matters: showing a shown row again would put it into m_shown
    // twice, and hiding a hidden one would erase another row.
    if (!validDataRow(row) || isRowShown(row) == shown)
        return;
    m_hidden[row - 1] = !shown;
    if (m_batchDepth > 0) {
        m_indexStale = true;
        return;
    }
    // One search serves both cases: for a hidden row it gives the place to insert at, for a shown
    // row the row itself.
    const auto at = shownPlace(row);
    const int viewRow = int(at - m_shown.cbegin());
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
    if (!validDataRow(row))
        return -1;
    const auto at = shownPlace(row);
    // The search also gives a place for a hidden row, so the row found there must be compared.
    // Unsorted with 1, 2, 5 shown, row 4 lands on 5 and gives -1, while row 5 gives 2.
    if (at == m_shown.end() || *at != row)
        return -1;
    return int(at - m_shown.begin());
}

std::vector<int>::const_iterator CGridModel::shownPlace(int row) const
{
    // Relies on m_shown being in rank order and on the ranks being current.
    return std::lower_bound(m_shown.cbegin(), m_shown.cend(), row,
                            [this](int a, int b) { return rank(a) < rank(b); });
}

void CGridModel::forShownRowsInStoredOrder(const std::function<void(int row)> &visit) const
{
    // Unsorted, m_shown is already in the stored order; sorted, the hidden flags are walked by row
    // number instead.
    if (!sorted()) {
        for (const int row : m_shown)
            visit(row);
        return;
    }
    for (int row = 1; row <= m_rowCount; ++row) {
        if (!m_hidden[size_t(row - 1)])
            visit(row);
    }
}

void CGridModel::sort(int column, Qt::SortOrder order)
{
    // A column past the end turns sorting off, as a negative one does.
    if (column >= columnCount())
        column = -1;
    const auto apply = [this, column, order] {
        m_sortColumn = column;
        m_sortOrder = order;
        m_order.clear();
        m_rank.clear();
        if (sorted())
            sortRows();
    };
    if (m_batchDepth > 0) {
        // The order is made at once, but m_shown waits for the batch's end, whose reset informs
        // the view.
        apply();
        m_indexStale = true;
        return;
    }
    changeLayout(apply);
}

std::optional<double> CGridModel::sortValue(int row) const
{
    if (m_sortValues) {
        // An owner without a value for this row falls through to the cell's text.
        if (const auto value = m_sortValues(row, m_sortColumn))
            return value;
    }
    const QString text = cellText(row, m_sortColumn);
    if (m_sortKinds[size_t(m_sortColumn)] == GridSortKind::Date)
        return DateSortValue(text);
    return NumberSortValue(text, App().decimalSeparator);
}

// Must agree with the comparisons in sortRows: insertInOrder searches with this an order that
// sortRows made.
bool CGridModel::sortsBefore(int a, int b) const
{
    if (m_sortKinds[size_t(m_sortColumn)] == GridSortKind::Text) {
        const QString textA = cellText(a, m_sortColumn);
        const QString textB = cellText(b, m_sortColumn);
        return textBefore(textA.isEmpty(), textB.isEmpty(), m_collator.compare(textA, textB), a, b,
                          m_sortOrder);
    }
    return numberKeyBefore(numberKey(sortValue(a), a, m_sortOrder),
                           numberKey(sortValue(b), b, m_sortOrder));
}

void CGridModel::sortRows()
{
    m_order.clear();
    m_order.reserve(size_t(m_rowCount));
    if (m_sortKinds[size_t(m_sortColumn)] == GridSortKind::Text) {
        std::vector<TextKey> keys;
        keys.reserve(size_t(m_rowCount));
        for (int row = 1; row <= m_rowCount; ++row) {
            const QString text = cellText(row, m_sortColumn);
            // The sort key does the collation work once per row, where comparing the texts would
            // repeat it for each pair.
            keys.push_back({m_collator.sortKey(text), row, text.isEmpty()});
        }
        const Qt::SortOrder order = m_sortOrder;
        std::sort(keys.begin(), keys.end(), [order](const TextKey &a, const TextKey &b) {
            return textBefore(a.missing, b.missing, a.key.compare(b.key), a.row, b.row, order);
        });
        for (const TextKey &key : keys)
            m_order.push_back(key.row);
    } else {
        std::vector<NumberKey> keys;
        keys.reserve(size_t(m_rowCount));
        for (int row = 1; row <= m_rowCount; ++row)
            keys.push_back(numberKey(sortValue(row), row, m_sortOrder));
        std::sort(keys.begin(), keys.end(),
                  [](const NumberKey &a, const NumberKey &b) { return numberKeyBefore(a, b); });
        for (const NumberKey &key : keys)
            m_order.push_back(key.row);
    }
    // rankFrom writes into existing slots, so the vector gets its size first.
    m_rank.assign(size_t(m_rowCount), 0);
    rankFrom(0);
    m_orderStale = false;
}

void CGridModel::rankFrom(size_t position)
{
    // An order of 3, 1, 2 gives row 3 rank 0, row 1 rank 1 and row 2 rank 2.
    for (size_t i = position; i < m_order.size(); ++i)
        m_rank[size_t(m_order[i] - 1)] = int(i);
}

size_t CGridModel::insertInOrder(int row)
{
    // A binary search, which needs the other rows to be in sorted order already. The row number
    // decides between equal cells, so the place is unique.
    const auto at = std::partition_point(
        m_order.begin(), m_order.end(), [this, row](int other) { return sortsBefore(other, row); });
    const size_t position = size_t(at - m_order.begin());
    m_order.insert(at, row);
    return position;
}

void CGridModel::placeRow(int row)
{
    if (!sorted() || !validDataRow(row))
        return;
    if (m_batchDepth > 0) {
        m_orderStale = true;
        m_indexStale = true;
        return;
    }
    changeLayout([this, row] {
        // The old place comes from the rank, because the cell already holds its new value and a
        // search by value would miss it.
        const size_t before = size_t(m_rank[size_t(row - 1)]);
        m_order.erase(m_order.begin() + std::ptrdiff_t(before));
        // Only places from the smaller of the two on can have changed: a move from 7 to 3 or from
        // 3 to 7 renews the ranks from 3.
        rankFrom(std::min(before, insertInOrder(row)));
    });
}

void CGridModel::changeLayout(const std::function<void()> &change)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> rows;
    rows.reserve(size_t(before.size()));
    // View positions lose their meaning in the change, so each persistent index is remembered by
    // its grid row number. If view row 0 held row 3 and row 3 ends up at view row 5, its index
    // follows it there.
    for (const QModelIndex &index : before)
        rows.push_back(gridRowAt(index.row()));
    change();
    rebuildShownIndex();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int viewRow = viewRowOf(rows[size_t(i)]);
        // A row that is no longer shown leaves an invalid index, which keeps both lists the same
        // length.
        after.append(viewRow >= 0 ? index(viewRow, before[i].column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CGridModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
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
        // The tint follows the row's number and not its view position, so sorting or hiding its
        // neighbours leaves a row's colour alone.
        return row % 2 == 0 ? m_evenTint : m_oddTint;
    case Qt::TextAlignmentRole:
        return int(m_alignments[index.column()]);
    default:
        return {};
    }
}

QVariant CGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers get no data.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_headers.size()))
        return {};
    if (role == Qt::DisplayRole)
        return m_headers[section];
    return {};
}
