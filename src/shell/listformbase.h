#pragma once

#include <optional>

#include <QList>

#include "data/deletecheck.h"
#include "data/treeutils.h"
#include "shell/formbase.h"
#include "shell/gridmodel.h"

class CGridView;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QPushButton;

// One column of a list form's grid: its header, start width (0 hides it), cell alignment and
// how a click on its header sorts it.
struct GridColumn
{
    QString header;
    int width = 55;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridSortKind sort = GridSortKind::Text;
};

// The list screen every record kind shares: a top line of filters ending with "&Search:", the
// grid, and the buttons "&Add", "&Modify", "&Delete", "&Print" in a column on the right. It
// fills, filters, counts, lays out, recolours, deletes and prints; a screen describes only its
// columns, rows, filter, editor and delete question. The keys Insert, Enter (on a row) and
// Delete (in the grid) act as the buttons they stand for while those are shown; Ctrl+F goes to
// the search field.
class CListFormBase : public CFormBase
{
    Q_OBJECT

  public:
    explicit CListFormBase(FormHost &host, QWidget *parent = nullptr);

    // Styles the grid, fills it and shows its count; `argument` is kept for the screen.
    void startView(int argument) override;
    void restyle() override;

    // Shows exactly the rows that pass rowPasses(), then selects the first, shows the count and
    // shows or hides the buttons. Runs whenever the search text changes, but not while an editor
    // that the form opened is open.
    void applyFilter();
    // After an editor saved: rewrites the focus row, or appends a new row, filters that row,
    // selects it when it is the last one and shown, and shows the count.
    void putRecordRow(const QStringList &cells, bool isNew);

    CGridView *gridView() const { return m_grid; }
    // A widget across the form between the filters and the grid (a welcome), owned by the
    // form; the grid and the buttons make room for it while it is shown.
    void setBanner(QWidget *banner);
    QLineEdit *searchField() const { return m_search; }
    const CTreeUtils &utils() const { return m_utils; }

  protected:
    // The navigation entry's argument given to startView().
    int viewArgument() const { return m_argument; }
    virtual QList<GridColumn> columns() const = 0;
    // Appends every record's row to the grid (the grid defers its index while this runs).
    virtual void fillRows() = 0;
    // Reads the screen's filter controls once, before rowPasses() judges rows by them.
    virtual void takeFilterState() {}
    // Whether a data row passes the screen's filters; by default the search text in any column
    // from 1 on.
    virtual bool rowPasses(int row) const;
    // The value a Number or Date column sorts the row by, where the screen has it more exactly
    // than its cell shows it; by default none, and the cell's text is read.
    virtual std::optional<double> sortValue(int row, int column) const;
    // The filters in force as the printed heading names them ("Account: Assets\Banks",
    // "From 2024-01-01"), in the order the filter lines show them; by default the search text.
    virtual QStringList activeFilters() const;
    // After a filter pass over every row, its count shown.
    virtual void filterApplied() {}
    // Opens the screen's editor on a record, 0 for a new one.
    virtual void editRecord(int id) = 0;
    // After the editor of "&Add" (`added`) or "&Modify" closed, saved or not; by default "&Add"
    // filters every row again.
    virtual void editorClosed(bool added);
    virtual QString deleteQuestion() const = 0;
    // What "&Delete" tells before record `id` goes: a refusal (the record stays) or a question
    // of its own in place of deleteQuestion(); by default neither.
    virtual DeleteCheck deleteCheck(int id) const;
    virtual void deleteRecord(int id) = 0;
    // After a deletion has left the grid, for screens that show the records elsewhere too.
    virtual void recordDeleted() {}

    // Puts a filter control, after its label unless that is empty, on a line of filters above
    // the grid: line 0 ends with the search field and the controls go before it; further lines
    // are added as needed.
    void addFilterControl(const QString &label, QWidget *control, int line = 0);
    // A widget that takes the lower half of the space the grid would fill (the accounts tree).
    void setLowerWidget(QWidget *widget);

    // Shows or hides one row by the filters, keeping the visible-row count.
    void filterRow(int row);
    // Fills the grid anew and filters it.
    void refillGrid();
    // Shows the count on the host and the buttons by it, after rows were shown or hidden.
    void showCount();

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QHBoxLayout *filterLine(int line);
    int filtersBottom() const;
    int bannerHeight() const;
    int gridTop() const;
    void placeButtonsBelowFilters();
    void layoutControls();
    void fillGrid();
    void editWhileBusy(int id);
    void addRecord();
    void modifyRecord();
    void deleteFocusRecord();
    void printGrid();
    void afterCountChange();
    void addKeys();

    CTreeUtils m_utils;
    int m_argument = 0;
    // Set while an editor that the form opened is open; the filters wait until it closes.
    bool m_busy = false;
    QWidget *m_topLine;
    QVBoxLayout *m_topLayout;
    QList<QHBoxLayout *> m_filterLines;
    QLineEdit *m_search;
    CGridView *m_grid;
    QWidget *m_lower = nullptr;
    QWidget *m_banner = nullptr;
    QPushButton *m_add;
    QPushButton *m_modify;
    QPushButton *m_delete;
    QPushButton *m_print;
};
