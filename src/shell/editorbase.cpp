/*
 * Gives record editors their shared frame: the two buttons, the help key, the first focus and the
 * sequence behind "&OK". A derived editor adds its fields and supplies checks() and save();
 * accept() calls them in that order, and the dialog closes after save() returns.
 */
#include "shell/editorbase.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/buttonstyle.h"
#include "shell/frmmensajebox.h"
#include "shell/helpwindow.h"
#include "shell/stylebackground.h"

// The buttons get the dialog as parent at once, because in the Placed layout nothing else would
// adopt them.
CEditorBase::CEditorBase(const QString &caption, int helpTopic, QWidget *parent, Layout layout)
    : QDialog(parent), m_fields(layout == Layout::Form ? new QFormLayout : nullptr),
      m_ok(new QPushButton(tr("&OK"), this)), m_cancel(new QPushButton(tr("&Cancel"), this))
{
    setWindowTitle(caption);
    PaintStyleBackground(this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_ok->setDefault(true);
    StyleOkCancelButtons(m_ok, m_cancel);

    if (m_fields) {
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(m_ok);
        buttons->addWidget(m_cancel);
        auto *rows = new QVBoxLayout(this);
        rows->addLayout(m_fields);
        rows->addSpacing(8);
        rows->addLayout(buttons);
    }

    AddHelpShortcut(this, helpTopic);

    connect(m_ok, &QPushButton::clicked, this, &CEditorBase::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CEditorBase::reject);
}

void CEditorBase::accept()
{
    // The whole list is built before the first entry is looked at, so a later check is evaluated
    // even when an earlier one fails and must cope with such input.
    for (const EditorCheck &check : checks()) {
        if (!check.failed)
            continue;
        ShowMessageBox(check.message, QString(), 0);
        if (check.focus)
            check.focus->setFocus();
        return;
    }
    save();
    QDialog::accept();
}

void CEditorBase::showEvent(QShowEvent *event)
{
    // Done on the first showing alone; when the dialog is shown again the focus stays where it
    // was.
    if (!m_focusGiven) {
        m_focusGiven = true;
        // The buttons were made before the screen's fields and lead the focus chain (Tab goes
        // round it from the last field to "&OK"); the first field takes the focus on opening.
        for (QWidget *w = m_cancel->nextInFocusChain(); w != m_ok; w = w->nextInFocusChain()) {
            // The chain is a ring that also holds the dialog itself. Labels, disabled or hidden
            // fields and those reached by click alone are passed over; if none is left, the walk
            // ends at "&OK" and sets nothing.
            if (w != this && w->isEnabled() && w->isVisibleTo(this) &&
                (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    QDialog::showEvent(event);
}
