#pragma once

#include <QString>

// The sizes of a generated organizer: groups are shared out evenly over the three category
// kinds and arranged in trees a few levels deep.
struct OrganizerSizes
{
    int groups = 1000;
    int contacts = 100000;
    int notes = 100000;
    int tasks = 100000; // a tenth projects, a tenth of the rest functions below them, then tasks
};

// Writes a new data file with that many categories, contacts, notes and tasks; the same sizes
// give the same file. Replaces an existing file.
void GenerateOrganizerDataFile(const QString &path, const OrganizerSizes &sizes);
