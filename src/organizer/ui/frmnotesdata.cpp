/*
 * Edits one note in a dialog. The constructor lays out the fields and, for an id other than 0,
 * fills them from the stored note; record() turns the fields back into a NoteRecord, which save()
 * writes and hands to the notes form.
 */
#include "organizer/ui/frmnotesdata.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "organizer/categoryitems.h"
#include "organizer/ui/frmnotes.h"
#include "organizer/ui/organizerfields.h"
#include "shell/multilinefield.h"
#include "shell/treepicker.h"

CFrmNotesData::CFrmNotesData(CFrmNotes &form, int id)
    : CFiledRecordEditor(tr("Note Information"), form, NoteGroups, CNoteFileCat()), m_form(form),
      m_id(id), m_observations(new CMultiLineField)
{
    m_observations->setObjectName(QStringLiteral("observations"));
    fields()->addRow(tr("&Name:"), nameField());
    fields()->addRow(tr("&Category:"), categoryPicker());
    fields()->addRow(tr("O&bservations:"), m_observations);
    resize(560, 520);

    if (m_id != 0) {
        const NoteRecord note = ReadNote(m_id);
        categoryPicker()->selectItemById(note.CATEGORY);
        nameField()->setText(note.NAME);
        m_observations->setPlainText(note.OBSERVATIONS);
    }
}

NoteRecord CFrmNotesData::record() const
{
    NoteRecord note;
    note.ID = m_id;
    note.CATEGORY = categoryPicker()->selectedId();
    note.NAME = nameField()->text();
    note.OBSERVATIONS = m_observations->toPlainText();
    return note;
}

void CFrmNotesData::save()
{
    NoteRecord note = record();
    // Taken before the insert, which gives m_id the new identifier: after that the two cases look
    // alike, and a further save updates the note.
    const bool isNew = m_id == 0;
    if (isNew)
        m_id = InsertNote(note);
    else
        UpdateNote(note);
    m_form.noteSaved(note, isNew);
}
