#pragma once

#include <functional>

#include <QString>

// One file dialog: what it is for, its title, its filters and the folder it starts in.
struct FileDialogRequest
{
    enum Kind { Save, Open };

    Kind kind = Open;
    QString title;
    QString filters; // Qt's form: "Files db (*.db);;All files (*)"
    QString folder;
    bool askBeforeReplacing = false; // a save dialog asks when the file exists
    // A save dialog adds it (without the dot) to a name that has none, before it asks about
    // replacing; empty adds nothing.
    QString defaultSuffix;
};

// Asks for a file with the dialog `request` describes, over the active window. A save dialog
// asks about an existing file only when the request says so; an open dialog takes existing
// files only. Returns the chosen path, empty when the dialog was cancelled.
QString ChooseFile(const FileDialogRequest &request);

// Answers ChooseFile instead of a person (tests). An empty function shows the dialog again.
using FileChooser = std::function<QString(const FileDialogRequest &request)>;
void SetFileChooser(FileChooser chooser);
