#pragma once

#include "data/deletecheck.h"

// What deleting a contact needs first: a question that names the tasks allocated to the
// contact, or the usual question when none is.
DeleteCheck ContactDeleteCheck(int id);

// What deleting a category with its sub-categories needs first: a question that names the
// sub-categories and the contacts, notes and tasks filed under any of them, or the usual
// question when there are none.
DeleteCheck CategoryDeleteCheck(const QString &table, int id);
