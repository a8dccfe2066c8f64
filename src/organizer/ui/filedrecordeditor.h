#pragma once

#include "shell/editorbase.h"

class CCategoryItem;
class CCategoryListForm;
class CTreePicker;
class QLineEdit;

// The editor of a named record filed under a group of the list's kind: the "&Name:" field and
// the "&Category:" picker, which proposes the group chosen in the list, and the checks of the
// two. The screen's editor adds its own fields and lays them all out.
class CFiledRecordEditor : public CEditorBase
{
    Q_OBJECT

  protected:
    // The category picker shows the groups of `kind` with the pictures of `items`.
    CFiledRecordEditor(const QString &caption, CCategoryListForm &form, int kind,
                       const CCategoryItem &items);

    QList<EditorCheck> checks() const override;

    QLineEdit *nameField() const { return m_name; }
    CTreePicker *categoryPicker() const { return m_category; }

  private:
    QLineEdit *m_name;
    CTreePicker *m_category;
};
