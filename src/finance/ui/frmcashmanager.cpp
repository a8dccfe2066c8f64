/*
 * Keeps the daily inputs in m_table, while the grid's rows hold no text and get their cells
 * through m_rows. Starting the view loads accounts, picker and lists, takes a first copy of the
 * filter state and only then lets the filter controls call applyFilter. takeFilterState turns the
 * controls into one DailyInputFilter, and rowPasses tests a row's record against it. A saved
 * record comes back through PutRecordInList, which updates the table before the grid, and two
 * signals tell listeners what changed.
 */
#include "finance/ui/frmcashmanager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

#include "data/appvalues.h"
#include "data/codedvalues.h"
#include "data/lookuplist.h"
#include "data/stringtable.h"
#include "finance/dailyinputstatements.h"
#include "finance/ui/accountpicker.h"
#include "finance/ui/firststartguide.h"
#include "finance/ui/frmcashmanagerdata.h"
#include "shell/datefield.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"
#include "shell/loadprogress.h"
#include "shell/treepicker.h"

namespace {

constexpr int kAllText = 386;
constexpr int kFirstHeader = 392; // "Id"; the other six headers follow it
constexpr int kOperationTypes = 5;
// Marks the "all" item of both lists. Operation types run from 0 to 4, so 0 could not serve as the
// mark.
constexpr int kNoFilter = -1;
constexpr int kDeleteQuestion = 348;

// The drop-down part is as wide as the widest item beside a scroll bar.
void fitDropDown(QComboBox *list)
{
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    // Room for the frames and some padding: a frame width of 1 gives 4 * 1 + 16 = 20 pixels, to
    // which the scroll bar is added.
    const int margins = 4 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 16;
    list->view()->setMinimumWidth(widest + margins +
                                  list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Drops the time of day. A field without a valid moment gives nullopt, which leaves that end of
// the date range open.
std::optional<QDate> dateOf(const CDateField *field)
{
    const auto moment = field->dateTime();
    return moment ? std::optional<QDate>(moment->date()) : std::nullopt;
}

} // namespace

// The members are initialised in the order of their declaration, which matters here: m_cells is
// built on m_accounts, and m_rows on m_table and m_cells. Moving a declaration in the header would
// hand over objects that are not constructed yet.
CFrmCashManager::CFrmCashManager(FormHost &host, QWidget *parent)
    : CListFormBase(host, parent),
      m_cells(m_accounts, App().decimalSeparator, App().thousandsSeparator),
      m_rows(m_table, m_cells), m_account(new CTreePicker), m_currency(new QComboBox),
      m_from(new CDateField(CDateField::Mode::Date)), m_to(new CDateField(CDateField::Mode::Date)),
      m_operation(new QComboBox)
{
    setObjectName(QStringLiteral("dataView"));
    m_account->setObjectName(QStringLiteral("accountFilter"));
    m_currency->setObjectName(QStringLiteral("currencyFilter"));
    m_from->setObjectName(QStringLiteral("fromFilter"));
    m_to->setObjectName(QStringLiteral("toFilter"));
    m_operation->setObjectName(QStringLiteral("operationFilter"));
    m_account->setMinimumWidth(240);
    m_from->setFixedWidth(96);
    m_to->setFixedWidth(96);
    // The two lists share the second line's width, the last one ending where the grid ends.
    for (QComboBox *list : {m_currency, m_operation}) {
        QSizePolicy wide(QSizePolicy::Expanding, QSizePolicy::Fixed);
        wide.setHorizontalStretch(1);
        list->setSizePolicy(wide);
        list->setMinimumWidth(140);
    }
    addFilterControl(tr("&Account:"), m_account);
    addFilterControl(tr("&From:"), m_from, 1);
    addFilterControl(tr("&To:"), m_to, 1);
    addFilterControl(tr("&Currency:"), m_currency, 1);
    addFilterControl(tr("&Op:"), m_operation, 1);
    // The Tab key follows the lines of filters as they stand, then goes to the grid.
    QWidget *const order[] = {m_account,  searchField(), m_from,    m_to,
                              m_currency, m_operation,   gridView()};
    // Links each widget to the one before it, so the seven entries make six pairs.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Rows can be appended without text because the grid asks m_rows for their cells.
    gridView()->grid()->setCellSource(&m_rows);
}

void CFrmCashManager::startView(int argument)
{
    // The accounts come first, since the cells and the account filter's path are both read from
    // m_accounts.
    m_accounts.Load();
    SetUpAccountPicker(m_account, LoadAccountPickerData());
    loadLists();
    CListFormBase::startView(argument);
    AddFirstStartGuide(*this);
    // Gives m_rowFilter its value before a change in a control can lead to rowPasses, which
    // dereferences it.
    takeFilterState();
    // Connected last, so that filling the picker and the lists above does not run the filter once
    // for every change.
    connect(m_account, &CTreePicker::pickerChanged, this, &CFrmCashManager::applyFilter);
    for (CDateField *date : {m_from, m_to})
        connect(date, &QLineEdit::textChanged, this, &CFrmCashManager::applyFilter);
    for (QComboBox *list : {m_currency, m_operation})
        connect(list, &QComboBox::currentIndexChanged, this, &CFrmCashManager::applyFilter);
}

// Each item carries its value as item data, which takeFilterState reads back; the texts are only
// for display. Call it once, because it appends without clearing the lists.
void CFrmCashManager::loadLists()
{
    m_operation->addItem(LoadText(kAllText), kNoFilter);
    for (int type = 0; type < kOperationTypes; ++type)
        m_operation->addItem(OperationTypeText(type), type);
    m_currency->addItem(LoadText(kAllText), kNoFilter);
    for (const searchitem &currency : LoadLookupList(QStringLiteral("CURRENCIES")))
        m_currency->addItem(currency.text, currency.id);
    for (QComboBox *list : {m_operation, m_currency}) {
        list->setCurrentIndex(0);
        fitDropDown(list);
    }
}

// The header texts are numbered in column order, so column 0 takes text 392 and column 6 takes
// text 398. A new column needs both a text at the right number and a width at the same place in
// the array.
QList<GridColumn> CFrmCashManager::columns() const
{
    const int widths[DailyInputCells::ColumnCount] = {0, 40, 50, 50, 50, 35, 60};
    QList<GridColumn> columns;
    for (int c = 0; c < DailyInputCells::ColumnCount; ++c)
        columns.append({LoadText(kFirstHeader + c), widths[c]});
    columns[DailyInputCells::Value].alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Without their own sort kinds, dates and amounts would be ordered as plain text, where "10"
    // comes before "9".
    columns[DailyInputCells::Date].sort = GridSortKind::Date;
    columns[DailyInputCells::Value].sort = GridSortKind::Number;
    return columns;
}

// Gives the amount itself, so that sorting does not have to read it back from formatted text. Grid
// rows count from 1 and records from 0: row 1 is records()[0]. Other columns return nullopt.
std::optional<double> CFrmCashManager::sortValue(int row, int column) const
{
    if (column != DailyInputCells::Value)
        return std::nullopt;
    return m_table.records()[size_t(row - 1)].VALUE;
}

void CFrmCashManager::fillRows()
{
    CLoadProgress progress(host(), DailyInputTable::ExpectedCount());
    m_table.Load([&progress](qint64 records) { progress.report(records); });
    CGridModel *grid = gridView()->grid();
    // One empty row per record, in table order; this is what lets the other methods find a row's
    // record at index row - 1.
    for (size_t i = 0; i < m_table.records().size(); ++i)
        grid->appendRow();
}

// Copies the controls into a filter that stays fixed while the rows are tested, so a later change
// counts only after this has run again. An empty account picker leaves accountPath at its default,
// whatever id the picker still holds.
void CFrmCashManager::takeFilterState()
{
    DailyInputFilter filter;
    filter.searchText = searchField()->text();
    if (!m_account->text().isEmpty())
        filter.accountPath = m_accounts.path(m_account->selectedId());
    filter.currency = m_currency->currentData().toInt();
    filter.operation = m_operation->currentData().toInt();
    filter.from = dateOf(m_from);
    filter.to = dateOf(m_to);
    m_rowFilter.emplace(filter, m_cells);
}

bool CFrmCashManager::rowPasses(int row) const
{
    return m_rowFilter->passes(m_table.records()[size_t(row - 1)]);
}

QStringList CFrmCashManager::activeFilters() const
{
    QStringList filters;
    // An id of 0 means no account filter and adds no entry.
    if (const int account = filterAccount())
        AddTextFilter(filters, tr("Account: %1"), m_accounts.path(account));
    filters << CListFormBase::activeFilters();
    AddDateFilter(filters, tr("From %1"), m_from);
    AddDateFilter(filters, tr("To %1"), m_to);
    AddChosenFilter(filters, tr("Currency: %1"), m_currency);
    AddChosenFilter(filters, tr("Operation: %1"), m_operation);
    return filters;
}

void CFrmCashManager::filterApplied()
{
    emit shownRowsChanged();
}

// The pointers lead into m_table's own records, so they must not be kept across a load, an append
// or a replacement.
std::vector<const DailyInputRecord *> CFrmCashManager::shownRecords() const
{
    const CGridModel *grid = gridView()->grid();
    std::vector<const DailyInputRecord *> shown;
    shown.reserve(size_t(grid->shownRowCount()));
    grid->forShownRowsInStoredOrder(
        [&](int row) { shown.push_back(&m_table.records()[size_t(row - 1)]); });
    return shown;
}

int CFrmCashManager::filterAccount() const
{
    return m_account->text().isEmpty() ? 0 : m_account->selectedId();
}

void CFrmCashManager::editRecord(int id)
{
    CFrmCashManagerData editor(*this, id);
    editor.exec();
}

// The table is changed before the grid, because the grid's cells and the filter read the record
// from the table. Appending the row first would let them look up a record that does not exist yet.
void CFrmCashManager::PutRecordInList(const DailyInputRecord &record, bool isNew)
{
    if (isNew) {
        m_table.append(record);
    } else {
        const int row = gridView()->focusRow();
        // Without a focused row there is no record to replace; row 0 would turn into a huge index
        // once 1 is subtracted and the result cast to size_t.
        if (row < 1)
            return;
        m_table.replace(size_t(row - 1), record);
        gridView()->grid()->rowChanged(row);
    }
    // The row is passed without texts, since its cells come from m_rows.
    putRecordRow({}, isNew);
    const CGridModel *grid = gridView()->grid();
    // The new record is the last data row, so dataRowCount() is its row number. If the filter
    // hides it, the totals stay as they are and nothing is emitted.
    if (isNew && grid->isRowShown(grid->dataRowCount()))
        emit shownRowAppended(record);
}

// Saved or not, "&Add" leaves the filter as it was: the editor filtered its new row and had
// it counted when it was shown. "&Modify" filters every row again.
void CFrmCashManager::editorClosed(bool added)
{
    if (added)
        showCount();
    else
        applyFilter();
}

QString CFrmCashManager::deleteQuestion() const
{
    return LoadText(kDeleteQuestion);
}

void CFrmCashManager::deleteRecord(int id)
{
    DeleteDailyInput(id);
}

void CFrmCashManager::recordDeleted()
{
    emit shownRowsChanged();
}
