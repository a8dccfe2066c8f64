#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include <QList>

#include "organizer/organizervalidation.h"
#include "shell/editorbase.h"

class CAmountField;
class CCategoryItem;
class CTreePicker;
class QComboBox;
class QFormLayout;
class QHBoxLayout;

// The pieces that the organizer's screens and editors share.

// The organizer's screens and editors have no help topic of their own: F1 opens the page of
// the main window, which leads to theirs.
inline constexpr int kOrganizerHelpTopic = 0;

// Fills the picker with CategoryTreeSource(kind, items) and gives it the shortcuts of every
// category. Database errors pass unchanged.
void FillCategoryPicker(CTreePicker *picker, int kind, const CCategoryItem *items);

// Adds a row of several controls side by side; the label's mnemonic leads to the first.
void AddControlsRow(QFormLayout *form, const QString &label,
                    std::initializer_list<QWidget *> controls);

// A number field of 0 to 100 with 2 decimals and no prefix (a completion or a weight); empty.
CAmountField *PercentField();

// Adds one item per code from 0 up, with the code as its value, while `codeText` has a text for
// it.
void AddCodeItems(QComboBox *list, QString (*codeText)(int));

// The editor's check list for the core's verdict: the fault, if any, with the control of its
// field as the focus.
QList<EditorCheck>
OrganizerChecks(const std::optional<OrganizerFault> &fault,
                std::initializer_list<std::pair<OrganizerField, QWidget *>> controls);
