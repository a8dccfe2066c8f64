#pragma once

#include "organizer/noterecord.h"
#include "organizer/ui/categorylistform.h"

// The "Notes" screen: named pieces of text, narrowed by a note group and a search text, kept
// through the note editor.
class CFrmNotes : public CCategoryListForm
{
    Q_OBJECT

  public:
    explicit CFrmNotes(FormHost &host, QWidget *parent = nullptr);

    // After the editor saved `note`: its row is rewritten, or appended when new, and filtered.
    void noteSaved(const NoteRecord &note, bool isNew);

  protected:
    QList<GridColumn> columns() const override;
    void fillRows() override;
    void editRecord(int id) override;
    QString deleteQuestion() const override;
    void deleteRecord(int id) override;
};
