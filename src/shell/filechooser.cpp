#include "shell/filechooser.h"

#include <QApplication>
#include <QFileDialog>

namespace {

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
    QWidget *parent = QApplication::activeWindow();
    if (request.kind == FileDialogRequest::Save)
        return QFileDialog::getSaveFileName(
            parent, request.title, request.folder, request.filters, nullptr,
            request.askBeforeReplacing ? QFileDialog::Options()
                                       : QFileDialog::DontConfirmOverwrite);
    return QFileDialog::getOpenFileName(parent, request.title, request.folder, request.filters);
}

void SetFileChooser(FileChooser hook)
{
    chooser() = std::move(hook);
}
