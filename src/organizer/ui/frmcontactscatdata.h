#pragma once

#include "organizer/categoryrecord.h"
#include "shell/editorbase.h"

class CFrmContactsTree;
class CHotKeyField;
class CTreePicker;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// The editor of one category of the form's kind: its parent (or "&Root"), description,
// shortcut and observations.
class CFrmContactsCatData : public CEditorBase
{
    Q_OBJECT

  public:
    // `id` 0 edits a new category, proposed below the category selected in the form's tree.
    CFrmContactsCatData(CFrmContactsTree &form, int id);

  protected:
    QList<EditorCheck> checks() const override;
    void save() override;

  private:
    void load();
    CategoryRecord record() const;

    CFrmContactsTree &m_form;
    int m_id;
    CTreePicker *m_parent;
    QCheckBox *m_root;
    QLineEdit *m_description;
    CHotKeyField *m_shortcut;
    QPlainTextEdit *m_observations;
};
