/*
 * Shows the categories of one kind twice, as grid rows and as a tree. startView() receives the
 * kind and loads the pictures and descriptions; fillRows() builds the grid with the descriptions
 * and loadTree() the tree with the pictures. Saving touches a single row, deleting refills the
 * grid, and both reload the descriptions and the tree.
 */
#include "organizer/ui/frmcontactstree.h"

#include "data/stringtable.h"
#include "organizer/categoryitems.h"
#include "organizer/categoryrow.h"
#include "organizer/deletechecks.h"
#include "organizer/ui/frmcontactscatdata.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"

namespace {

constexpr int kIdHeader = 392;
constexpr int kObservationsHeader = 398;
constexpr int kDescriptionHeader = 400;

const QString kTable = QStringLiteral("CONTACTSCAT");

} // namespace

CFrmContactsTree::CFrmContactsTree(FormHost &host, QWidget *parent)
    : CTreeListFormBase(host, parent)
{
}

// Needs the full CCategoryItem, which the header only declares, to destroy m_items.
CFrmContactsTree::~CFrmContactsTree() = default;

void CFrmContactsTree::startView(int argument)
{
    // Items and descriptions come before the base class starts, because fillRows() needs the
    // descriptions; the tree follows, as it depends on kind().
    m_items = CategoryItemForKind(argument);
    m_descriptions = LoadLookupList(kTable);
    CTreeListFormBase::startView(argument);
    loadTree();
}

QList<GridColumn> CFrmContactsTree::columns() const
{
    return {{LoadText(kIdHeader), 0},
            {tr("Parent"), 55},
            {LoadText(kDescriptionHeader), 55},
            {tr("Shortcut"), 55},
            {LoadText(kObservationsHeader), 55}};
}

void CFrmContactsTree::fillRows()
{
    for (const CategoryRecord &category : ReadCategoriesOfKind(kTable, kind()))
        gridView()->grid()->appendRow(CategoryCells(category, m_descriptions));
}

void CFrmContactsTree::loadTree()
{
    // The source gets a plain pointer; m_items keeps ownership.
    reloadTree(CategoryTreeSource(kind(), m_items.get()));
}

void CFrmContactsTree::editRecord(int id)
{
    CFrmContactsCatData editor(*this, id);
    editor.exec();
}

void CFrmContactsTree::categorySaved(const CategoryRecord &category, bool isNew)
{
    putRecordRow(CategoryCells(category, m_descriptions), isNew);
    m_descriptions = LoadLookupList(kTable);
    loadTree();
}

QString CFrmContactsTree::deleteQuestion() const
{
    return tr("Confirm delete of selected contact group?");
}

DeleteCheck CFrmContactsTree::deleteCheck(int id) const
{
    return CategoryDeleteCheck(kTable, id);
}

void CFrmContactsTree::deleteRecord(int id)
{
    DeleteCategoryTree(kTable, id);
}

void CFrmContactsTree::recordDeleted()
{
    // The branch below the row went too: every row of the kind is read again.
    m_descriptions = LoadLookupList(kTable);
    // Comes after the reload, since fillRows() writes the rows with m_descriptions.
    refillGrid();
    loadTree();
}
