/*
 * Sets up the path search for the categories of one kind, giving the base dialog its rows and tree
 * source.
 */
#include "finance/ui/frmcatsearch.h"

#include "finance/pathsearchrows.h"
#include "organizer/categoryitems.h"

CFrmCatSearch::CFrmCatSearch(CTreePicker &target, int kind, QWidget *parent)
    : CFrmPathSearch(target, parent), m_pictures(CategoryItemForKind(kind))
{
    setObjectName(QStringLiteral("categorySearch"));
    load(tr("Categoría"), PathSearchRows::categories(kind),
         CategoryTreeSource(kind, m_pictures.get()));
}

// Defined here, where CCategoryItem is complete, as unique_ptr needs to delete it.
CFrmCatSearch::~CFrmCatSearch() = default;
