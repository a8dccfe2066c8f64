/*
 * Lists the notes in a grid on top of the category list form, which supplies the group paths and
 * the filtering. NoteCells() builds a row both on loading and after a save.
 */
#include "organizer/ui/frmnotes.h"

#include "data/stringtable.h"
#include "organizer/categoryrecord.h"
#include "organizer/noterow.h"
#include "organizer/ui/frmnotesdata.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"

namespace {
constexpr int kIdHeader = 392;
constexpr int kObservationsHeader = 398;
} // namespace

CFrmNotes::CFrmNotes(FormHost &host, QWidget *parent)
    : CCategoryListForm(host, NoteGroups, NoteColumn::Category, true, parent)
{
}

QList<GridColumn> CFrmNotes::columns() const
{
    return {{LoadText(kIdHeader), 0},
            {tr("Name"), 50},
            {tr("Category"), 60},
            {LoadText(kObservationsHeader), 100}};
}

void CFrmNotes::fillRows()
{
    // Reads the notes of every group; the inherited rowPasses() does the narrowing.
    for (const NoteRecord &note : ReadAllNotes())
        gridView()->grid()->appendRow(NoteCells(note, categoryPaths()));
}

void CFrmNotes::editRecord(int id)
{
    CFrmNotesData editor(*this, id);
    editor.exec();
}

void CFrmNotes::noteSaved(const NoteRecord &note, bool isNew)
{
    // Uses the paths loaded at the screen's start, as fillRows() does.
    putRecordRow(NoteCells(note, categoryPaths()), isNew);
}

QString CFrmNotes::deleteQuestion() const
{
    return tr("Confirm delete of selected note?");
}

void CFrmNotes::deleteRecord(int id)
{
    DeleteNote(id);
}
