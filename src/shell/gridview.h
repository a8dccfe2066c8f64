#pragma once

#include <QTableView>

class CGridModel;

// The list grid of every form: a table of text cells with the header as row 0, fixed 19-pixel
// rows, whole-row single selection and a focus row, and "Export CSV..." in its context menu. It
// owns its model. Row numbers in its functions are the model's (data rows from 1). A click on a
// column's header sorts the rows by it, a second click reverses the order and a third gives back
// the stored order. Tab leaves the grid; a click on its empty part keeps the selected row.
class CGridView : public QTableView
{
    Q_OBJECT

  public:
    static constexpr int kRowHeight = 19;

    explicit CGridView(QWidget *parent = nullptr);

    CGridModel *grid() const { return m_model; }
    // Sets the headers and start widths; a width of 0 hides the column (the "Id" column).
    void setColumns(const QStringList &headers, const QList<int> &widths);
    // The data row that has the focus, or -1.
    int focusRow() const;
    // The identifier held in column 0 of the focus row, or 0 without one.
    int focusId() const;
    // Makes the row the focus row, selects it whole and scrolls to it; a hidden row is ignored.
    void selectGridRow(int row);
    // The data row whose column 0 holds `id`, or -1.
    int findRowById(int id) const;

  protected:
    void mousePressEvent(QMouseEvent *event) override;

  signals:
    // The focus row changed to `row` (-1 for none).
    void focusRowChanged(int row);
    // A data row was double-clicked.
    void rowActivated(int row);

  private:
    CGridModel *m_model;
};
