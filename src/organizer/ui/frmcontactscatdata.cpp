/*
 * Edits one category of CONTACTSCAT in a dialog. The kind comes from the owning form, and so do
 * the pictures of the parent picker. The constructor fills the controls, either from the stored
 * row through load() or with a proposed parent. checks() gathers the input for the shared
 * validation; save() writes what record() collects and passes it to the form, which updates its
 * grid and tree. A parent of 0 means the top level both when reading and when writing, shown as
 * the root box.
 */
#include "organizer/ui/frmcontactscatdata.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "organizer/categoryitems.h"
#include "organizer/organizervalidation.h"
#include "organizer/ui/frmcontactstree.h"
#include "organizer/ui/organizerfields.h"
#include "shell/hotkeyfield.h"
#include "shell/multilinefield.h"
#include "shell/treepicker.h"

namespace {
const QString kTable = QStringLiteral("CONTACTSCAT");
}

CFrmContactsCatData::CFrmContactsCatData(CFrmContactsTree &form, int id)
    : CEditorBase(CategoryEditorCaption(form.kind()), kOrganizerHelpTopic, &form), m_form(form),
      m_id(id), m_parent(new CTreePicker), m_root(new QCheckBox(tr("&Root"))),
      m_description(new QLineEdit), m_shortcut(new CHotKeyField),
      m_observations(new CMultiLineField)
{
    m_parent->setObjectName(QStringLiteral("parent"));
    m_root->setObjectName(QStringLiteral("root"));
    m_description->setObjectName(QStringLiteral("description"));
    m_shortcut->setObjectName(QStringLiteral("shortcut"));
    m_observations->setObjectName(QStringLiteral("observations"));

    FillCategoryPicker(m_parent, m_form.kind(), m_form.categoryItems());

    fields()->addRow(tr("&Parent:"), m_parent);
    fields()->addRow(QString(), m_root);
    fields()->addRow(tr("&Description:"), m_description);
    fields()->addRow(tr("&ShortCut:"), m_shortcut);
    fields()->addRow(tr("O&bservations:"), m_observations);
    resize(440, 340);

    // A new category takes the form's selected tree entry as its parent; a selection of 0 proposes
    // nothing.
    if (m_id != 0)
        load();
    else if (const int proposed = m_form.selectedTreeId())
        m_parent->selectItemById(proposed);
    // Bound last, when the box and the picker already hold their starting values.
    BindRootBox(m_root, m_parent);
}

void CFrmContactsCatData::load()
{
    const CategoryRecord category = ReadCategory(kTable, m_id);
    m_parent->selectItemById(category.PARENT);
    m_root->setChecked(category.PARENT == 0);
    m_description->setText(category.DESCRIPTION);
    // Key and modifiers sit in two columns; record() splits them in the same order.
    m_shortcut->setHotKey({category.SHORTCUT1, category.SHORTCUT2});
    m_observations->setPlainText(category.OBSERVATIONS);
}

QList<EditorCheck> CFrmContactsCatData::checks() const
{
    const CategoryEditorInput input{
        {m_id, m_root->isChecked(), m_parent->text(), m_parent->selectedId()},
        m_description->text(),
        {m_id, m_shortcut->hotKey().key, m_shortcut->hotKey().modifiers, m_form.kind()}};
    return OrganizerChecks(FirstCategoryFault(input), {{OrganizerField::Parent, m_parent},
                                                       {OrganizerField::Description, m_description},
                                                       {OrganizerField::Shortcut, m_shortcut}});
}

CategoryRecord CFrmContactsCatData::record() const
{
    CategoryRecord category;
    category.ID = m_id;
    // The ticked box wins over the picker: with entry 7 still selected, PARENT is stored as 0.
    category.PARENT = m_root->isChecked() ? 0 : m_parent->selectedId();
    category.DESCRIPTION = m_description->text();
    category.SHORTCUT1 = m_shortcut->hotKey().key;
    category.SHORTCUT2 = m_shortcut->hotKey().modifiers;
    category.OBSERVATIONS = m_observations->toPlainText();
    category.TYPE = m_form.kind();
    return category;
}

void CFrmContactsCatData::save()
{
    CategoryRecord category = record();
    // Taken before InsertCategory() replaces the 0 in m_id.
    const bool isNew = m_id == 0;
    if (isNew)
        m_id = InsertCategory(kTable, category);
    else
        UpdateCategory(kTable, category);
    m_form.categorySaved(category, isNew);
}
