/*
 * Supplies the currency list with its columns, rows, filters and delete steps, which the base form
 * calls through overrides. Editing runs in a modal dialog that reports back through currencySaved,
 * so a single row is renewed instead of the whole grid.
 */
#include "finance/ui/frmcurrencies.h"

#include <QComboBox>
#include <QLineEdit>

#include "data/codedvalues.h"
#include "data/stringtable.h"
#include "finance/currencyfilter.h"
#include "finance/currencystatements.h"
#include "finance/deletechecks.h"
#include "finance/ui/frmcurrenciesdata.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"

namespace {

constexpr int kAllText = 386;
constexpr int kIdHeader = 392;
constexpr int kTypeHeader = 394;
constexpr int kValueHeader = 397;
constexpr int kDescriptionHeader = 400;
constexpr int kReferenceHeader = 402;

} // namespace

FrmCurrencies::FrmCurrencies(FormHost &host, QWidget *parent)
    : CListFormBase(host, parent), m_type(new QComboBox)
{
    m_type->setObjectName(QStringLiteral("typeFilter"));
    // The entry for all types comes first; typeFilterText relies on it being at index 0.
    m_type->addItem(LoadText(kAllText), 0);
    for (int code : kCurrencyTypeCodes)
        m_type->addItem(CurrencyTypeText(code), code);
    addFilterControl(tr("&Type:"), m_type);
    connect(m_type, &QComboBox::currentIndexChanged, this, &FrmCurrencies::applyFilter);
}

QList<GridColumn> FrmCurrencies::columns() const
{
    // The order must match the cells that m_cells delivers, since rows are appended as they come.
    // The value column sorts as a number, so 9 comes before 10.
    return {{LoadText(kIdHeader), 0},
            {LoadText(kTypeHeader), 55},
            {LoadText(kDescriptionHeader), 55},
            {LoadText(kReferenceHeader), 50},
            {LoadText(kValueHeader), 50, Qt::AlignRight | Qt::AlignVCenter, GridSortKind::Number}};
}

void FrmCurrencies::fillRows()
{
    for (const QStringList &row : m_cells.loadRows())
        gridView()->grid()->appendRow(row);
}

QStringList FrmCurrencies::activeFilters() const
{
    QStringList filters;
    AddChosenFilter(filters, tr("Type: %1"), m_type);
    return filters << CListFormBase::activeFilters();
}

QString FrmCurrencies::typeFilterText() const
{
    // Empty means no limit by type, which covers both the first entry and a list without a choice.
    // Otherwise the type goes to the row check as its shown text, not as its code.
    return m_type->currentIndex() <= 0 ? QString() : m_type->currentText();
}

bool FrmCurrencies::rowPasses(int row) const
{
    return CurrencyRowPasses(gridView()->grid()->rowCells(row), typeFilterText(),
                             searchField()->text());
}

void FrmCurrencies::editRecord(int id)
{
    CFrmCurrenciesData editor(*this, id);
    editor.exec();
}

void FrmCurrencies::currencySaved(const CCurrency &currency, bool isNew)
{
    // The names are read again first, so that the cells are built with those valid after the save.
    m_cells.reloadNames();
    putRecordRow(m_cells.cells(currency), isNew);
}

QString FrmCurrencies::deleteQuestion() const
{
    return tr("Confirm delete of selected currency?");
}

DeleteCheck FrmCurrencies::deleteCheck(int id) const
{
    return CurrencyDeleteCheck(id);
}

void FrmCurrencies::deleteRecord(int id)
{
    DeleteCurrency(id);
}
