#pragma once

#include "organizer/noterecord.h"
#include "organizer/ui/filedrecordeditor.h"

class CFrmNotes;
class QPlainTextEdit;

// The editor "Note Information" of one note: its name, note group and text.
class CFrmNotesData : public CFiledRecordEditor
{
    Q_OBJECT

  public:
    // `id` 0 edits a new note.
    CFrmNotesData(CFrmNotes &form, int id);

  protected:
    void save() override;

  private:
    NoteRecord record() const;

    CFrmNotes &m_form;
    int m_id;
    QPlainTextEdit *m_observations;
};
