/*
 * Narrows a list of records by a category picker, on top of the base form's search field. A change
 * in the picker runs applyFilter(). takeFilterState() turns the picker's choice and the search
 * text into a CategoryRowFilter, and rowPasses() asks that filter about a row's cells, so rows are
 * tested against this snapshot and not the live controls.
 */
#include "organizer/ui/categorylistform.h"

#include <QLineEdit>

#include "finance/ui/frmcatsearch.h"
#include "organizer/categoryitems.h"
#include "organizer/ui/organizerfields.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/listhelpers.h"
#include "shell/treepicker.h"

namespace {
// Room for a group's path beside the search field, which takes the rest of the line.
constexpr int kPickerWidth = 220;
} // namespace

CCategoryListForm::CCategoryListForm(FormHost &host, int kind, int categoryColumn,
                                     bool searchButton, QWidget *parent)
    : CListFormBase(host, parent), m_kind(kind), m_categoryColumn(categoryColumn),
      m_category(new CTreePicker), m_items(CategoryItemForKind(kind))
{
    m_category->setObjectName(QStringLiteral("category"));
    m_category->setSearchButtonVisible(searchButton);
    m_category->setMinimumWidth(kPickerWidth);
    addFilterControl(tr("&Category:"), m_category);
    connect(m_category, &CTreePicker::pickerChanged, this, &CCategoryListForm::applyFilter);
    connect(m_category, &CTreePicker::searchRequested, this, &CCategoryListForm::searchCategory);
}

// Defined here because the header only forward-declares CCategoryItem, and unique_ptr needs the
// full type to delete it.
CCategoryListForm::~CCategoryListForm() = default;

void CCategoryListForm::startView(int argument)
{
    // Paths and picker are filled before the base class starts, so that rows built from
    // categoryPaths() find their group names.
    m_paths = LoadPathList(QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"));
    FillCategoryPicker(m_category, m_kind, m_items.get());
    CListFormBase::startView(argument);
}

int CCategoryListForm::chosenCategory() const
{
    // An empty picker text counts as no choice, whatever selectedId() returns.
    return m_category->text().isEmpty() ? 0 : m_category->selectedId();
}

void CCategoryListForm::takeFilterState()
{
    const int chosen = chosenCategory();
    m_path = chosen == 0 ? QString() : FindLookupText(m_paths, chosen);
    m_rowFilter = CategoryRowFilter(m_categoryColumn, m_path, searchField()->text());
}

bool CCategoryListForm::rowPasses(int row) const
{
    return m_rowFilter.passes(gridView()->grid()->rowCells(row));
}

QStringList CCategoryListForm::activeFilters() const
{
    QStringList filters;
    const int chosen = chosenCategory();
    AddTextFilter(filters, tr("Category: %1"),
                  chosen ? FindLookupText(m_paths, chosen) : QString());
    return filters << CListFormBase::activeFilters();
}

void CCategoryListForm::searchCategory()
{
    // The dialog gets the picker itself and runs modally until closed.
    CFrmCatSearch search(*m_category, m_kind, this);
    search.exec();
}
