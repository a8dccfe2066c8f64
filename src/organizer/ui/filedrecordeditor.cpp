/*
 * Sets up the name and category fields shared by editors of filed records and checks them
 * together, tying each field a fault can name to its widget.
 */
#include "organizer/ui/filedrecordeditor.h"

#include <QLineEdit>

#include "organizer/ui/categorylistform.h"
#include "organizer/ui/organizerfields.h"
#include "shell/treepicker.h"

CFiledRecordEditor::CFiledRecordEditor(const QString &caption, CCategoryListForm &form, int kind,
                                       const CCategoryItem &items)
    : CEditorBase(caption, kOrganizerHelpTopic, &form), m_name(new QLineEdit),
      m_category(new CTreePicker)
{
    m_name->setObjectName(QStringLiteral("name"));
    m_category->setObjectName(QStringLiteral("category"));
    FillCategoryPicker(m_category, kind, &items);
    // With 0, no group is chosen in the list and the picker stays as FillCategoryPicker() left it.
    if (const int proposed = form.chosenCategory())
        m_category->selectItemById(proposed);
}

QList<EditorCheck> CFiledRecordEditor::checks() const
{
    return OrganizerChecks(
        FirstFiledRecordFault(m_name->text(), m_category->text()),
        {{OrganizerField::Name, m_name}, {OrganizerField::Category, m_category}});
}
