#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QCollator>
#include <QColor>
#include <QStringList>

class GridCellSource;

// How a column sorts: its texts in the user's language, or the number or the date they show.
enum class GridSortKind { Text, Number, Date };

// The cells of a list grid. Rows are numbered as the forms see them: row 0 is the header, data
// rows start at 1. A data row is shown or hidden; the model exposes only the shown rows to its
// view, through an index vector, so hiding half of a million rows is one linear pass and one
// reset. Bulk changes go inside a Batch, which rebuilds the index once at its end. The model
// stores the cell texts itself, or asks a GridCellSource for them.
//
// The view may be sorted by a column: a permutation of every data row gives the view its order,
// while the rows keep their numbers (the stored order) for everything else. Unsorted, the view
// shows the rows in the stored order.
class CGridModel : public QAbstractTableModel
{
    Q_OBJECT

  public:
    explicit CGridModel(QObject *parent = nullptr);

    // Defers the index rebuild of row additions and show/hide changes to the end of the scope.
    class Batch
    {
      public:
        explicit Batch(CGridModel &model);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

      private:
        CGridModel &m_model;
    };

    // Drops every data row and sets the header texts; their number is the column count.
    void setColumns(const QStringList &headers);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;
    void setColumnSortKind(int column, GridSortKind kind);
    // The value a Number or Date cell sorts by when its owner has it at hand (cheaper, or more
    // exact than the text shown); no value reads it from the cell's text.
    using SortValues = std::function<std::optional<double>(int row, int column)>;
    void setSortValues(SortValues values);
    void setTints(const QColor &evenRows, const QColor &oddRows);
    // Asks the view to repaint every cell, after a change of tints.
    void repaintAll();

    int dataRowCount() const { return m_rowCount; }
    int shownRowCount() const { return int(m_shown.size()); }
    // Visits the shown data rows in the stored order, whatever the view's order.
    void forShownRowsInStoredOrder(const std::function<void(int row)> &visit) const;
    // From now on the cells come from `source` (which must outlive the model) instead of stored
    // texts; drops every data row. nullptr goes back to stored texts.
    void setCellSource(GridCellSource *source);
    // Appends a data row (missing cells are empty) and returns its row number. With a cell
    // source the texts are not kept: the source gives the row's cells.
    int appendRow(const QStringList &cells = {}, bool shown = true);
    // Tells the view that the source changed the cells of a row; a sorted view moves it to its
    // place.
    void rowChanged(int row);
    void removeDataRow(int row);
    void clearRows();

    // Row 0 gives the header texts; a row or column outside the grid gives the empty text.
    QString cellText(int row, int column) const;
    // Ignored with a cell source.
    void setCellText(int row, int column, const QString &text);
    // Every cell of a data row, column 0 first.
    QStringList rowCells(int row) const;
    bool isRowShown(int row) const;
    void setRowShown(int row, bool shown);

    // Between the grid's row numbers and the view's rows: -1 for a hidden or unknown row.
    int gridRowAt(int viewRow) const;
    int viewRowOf(int row) const;

    // Orders the view by `column` (-1: the stored order). Equal cells keep their stored order,
    // and empty ones come last in either direction. The selection stays on its rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    void beginBatch();
    void endBatch();
    void rebuildShownIndex();
    // Forgets every data row; the caller resets the model around it.
    void dropRows();
    bool validDataRow(int row) const { return row >= 1 && row <= m_rowCount; }
    bool sorted() const { return m_sortColumn >= 0; }
    // The row's place in the view's order, shown or not.
    int rank(int row) const { return sorted() ? m_rank[size_t(row - 1)] : row; }
    // Where m_shown holds `row`, or would hold it.
    std::vector<int>::const_iterator shownPlace(int row) const;
    std::optional<double> sortValue(int row) const;
    // Whether `a` comes before `b` in the sort.
    bool sortsBefore(int a, int b) const;
    // Computes the whole order anew (the rows changed inside a Batch).
    void sortRows();
    void rankFrom(size_t position);
    // Puts `row`, which the order lacks, at its place; returns that place. Ranks are due after.
    size_t insertInOrder(int row);
    // Puts a row whose sorted cell changed in its place again.
    void placeRow(int row);
    // Runs `change` on the view's order as a layout change that keeps the selection.
    void changeLayout(const std::function<void()> &change);

    QStringList m_headers;
    GridCellSource *m_source = nullptr;
    std::vector<Qt::Alignment> m_alignments;
    std::vector<QString> m_cells; // without a source: row-major, row r at (r - 1) * columns
    std::vector<char> m_hidden;   // per data row
    std::vector<int> m_shown;     // the shown data rows, in the view's order
    std::vector<GridSortKind> m_sortKinds;
    SortValues m_sortValues;
    QCollator m_collator;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<int> m_order; // sorted: every data row in the view's order
    std::vector<int> m_rank;  // sorted: per data row, its place in m_order
    bool m_orderStale = false;
    int m_rowCount = 0;
    QColor m_evenTint = Qt::white;
    QColor m_oddTint = Qt::white;
    int m_batchDepth = 0;
    bool m_indexStale = false;
};
