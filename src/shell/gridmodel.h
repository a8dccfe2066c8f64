#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

class GridCellSource;

// The cells of a list grid. Rows are numbered as the forms see them: row 0 is the header, data
// rows start at 1. A data row is shown or hidden; the model exposes only the shown rows to its
// view, through an index vector, so hiding half of a million rows is one linear pass and one
// reset. Bulk changes go inside a Batch, which rebuilds the index once at its end. The model
// stores the cell texts itself, or asks a GridCellSource for them.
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
    void setTints(const QColor &evenRows, const QColor &oddRows);
    // Asks the view to repaint every cell, after a change of tints.
    void repaintAll();

    int dataRowCount() const { return m_rowCount; }
    int shownRowCount() const { return int(m_shown.size()); }
    // From now on the cells come from `source` (which must outlive the model) instead of stored
    // texts; drops every data row. nullptr goes back to stored texts.
    void setCellSource(GridCellSource *source);
    // Appends a data row (missing cells are empty) and returns its row number. With a cell
    // source the texts are not kept: the source gives the row's cells.
    int appendRow(const QStringList &cells = {}, bool shown = true);
    // Tells the view that the source changed the cells of a row.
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

    QStringList m_headers;
    GridCellSource *m_source = nullptr;
    std::vector<Qt::Alignment> m_alignments;
    std::vector<QString> m_cells; // without a source: row-major, row r at (r - 1) * columns
    std::vector<char> m_hidden;   // per data row
    std::vector<int> m_shown;     // the shown data rows, ascending
    int m_rowCount = 0;
    QColor m_evenTint = Qt::white;
    QColor m_oddTint = Qt::white;
    int m_batchDepth = 0;
    bool m_indexStale = false;
};
