/*
 * Builds the controls shared by the organizer's filter rows and editors, such as category pickers,
 * percent fields, code lists and rows of several controls, and turns a validation fault into the
 * editor's check list.
 */
#include "organizer/ui/organizerfields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "data/shortcutkeys.h"
#include "organizer/categoryitems.h"
#include "shell/amountfield.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

void FillCategoryPicker(CTreePicker *picker, int kind, const CCategoryItem *items)
{
    LoadTableTree(CategoryTreeSource(kind, items), picker->tree());
    picker->setShortcutKeys(LoadShortcutKeys(QStringLiteral("CONTACTSCAT")));
}

void AddControlsRow(QFormLayout *form, const QString &label,
                    std::initializer_list<QWidget *> controls)
{
    auto *text = new QLabel(label);
    auto *row = new QHBoxLayout;
    // The controls that grow share the width; labels and boxes keep theirs.
    for (QWidget *control : controls)
        row->addWidget(control,
                       control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag ? 1 : 0);
    // Reads the first control, so the list must not be empty.
    text->setBuddy(*controls.begin());
    form->addRow(text, row);
}

CAmountField *PercentField()
{
    auto *field = new CAmountField;
    field->setDecimals(2);
    field->setNegativeAllowed(false);
    field->setMaximum(100.0);
    return field;
}

void AddCodeItems(QComboBox *list, QString (*codeText)(int))
{
    // Stops at the first empty text, so codes must run without a gap: texts for 0, 1, 2 and 4 give
    // the items 0 to 2.
    for (int code = 0; !codeText(code).isEmpty(); ++code)
        list->addItem(codeText(code), code);
}

QList<EditorCheck>
OrganizerChecks(const std::optional<OrganizerFault> &fault,
                std::initializer_list<std::pair<OrganizerField, QWidget *>> controls)
{
    if (!fault)
        return {};
    // Stays null when the fault's field has no control in the list.
    QWidget *focus = nullptr;
    for (const auto &[field, control] : controls) {
        if (field == fault->field)
            focus = control;
    }
    return {{true, fault->message, focus}};
}
