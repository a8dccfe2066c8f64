#pragma once

#include <optional>

#include <QString>

#include "data/parentrule.h"
#include "data/shortcutrule.h"

// The controls of the organizer's editors that a fault sends the focus to.
enum class OrganizerField { Parent, Description, Shortcut, Name, Category, Start, Finish };

struct OrganizerFault
{
    QString message;
    OrganizerField field;
};

// What the category editor holds when "&OK" is pressed.
struct CategoryEditorInput
{
    ParentChoice parent;
    QString description;
    ShortcutChoice shortcut; // of the categories of the editor's kind
};

// What the task editor holds when "&OK" is pressed.
struct TaskEditorInput
{
    QString name;
    QString categoryText; // what the category picker shows
    bool startValid = false;
    bool finishValid = false;
    ParentChoice parent;
};

// The first fault of each editor's fields, in the order the editor checks them, or none.

// The parent (any of the three, below the item included), the description, a shortcut that
// another category of the kind has, then a "\" in the description. Reads CONTACTSCAT for the
// parent and shortcut checks; errors pass unchanged.
std::optional<OrganizerFault> FirstCategoryFault(const CategoryEditorInput &input);
// The contact and note editors: the name, then the category.
std::optional<OrganizerFault> FirstFiledRecordFault(const QString &name,
                                                    const QString &categoryText);
// The name, the category, the start and the finish; then a chosen parent that is the entry
// itself or lies below it, which would cut the entry's branch off every tree. No parent chosen
// means the top level. Reads TASKDATA for the parent check; errors pass unchanged.
std::optional<OrganizerFault> FirstTaskFault(const TaskEditorInput &input);
