/*
 * Sends a request to the installed hook if there is one, and otherwise translates it into a modal
 * QFileDialog; both ways give back a path.
 */
#include "shell/filechooser.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// Holds the hook for the whole program; it starts empty, which ChooseFile takes as "show the
// dialog".
FileChooser &chooser()
{
    static FileChooser hook;
    return hook;
}

} // namespace

QString ChooseFile(const FileDialogRequest &request)
{
    if (chooser())
        return chooser()(request);
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder,
                       request.filters);
    const bool save = request.kind == FileDialogRequest::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeReplacing);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string, the same as a cancel, if the list has no entry.
    return dialog.selectedFiles().value(0);
}

void SetFileChooser(FileChooser hook)
{
    chooser() = std::move(hook);
}
