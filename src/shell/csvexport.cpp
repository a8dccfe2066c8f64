/*
 * Asks for a path, writes the records there under a wait cursor and reports a failure in a message
 * box; an empty path ends it before anything is written.
 */
#include "shell/csvexport.h"

#include <QDir>
#include <QGuiApplication>
#include <QObject>

#include "exchange/csvfile.h"
#include "shell/filechooser.h"
#include "shell/frmmensajebox.h"

void ExportCsvAsked(const CsvRecords &records)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = QObject::tr("Export CSV");
    request.filters = QObject::tr("CSV files (*.csv);;All files (*)");
    request.folder = QDir::homePath();
    request.askBeforeReplacing = true;
    request.defaultSuffix = QStringLiteral("csv");
    const QString path = ChooseFile(request);
    if (path.isEmpty())
        return;
    // A million rows take a moment.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool written = WriteCsvFile(path, records, &error);
    // Undoes the override set above, whatever the outcome, and before the message box, which would
    // otherwise open under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!written)
        ShowMessageBox(QObject::tr("The CSV file could not be written:\n%1\n%2").arg(path, error),
                       QString(), 0);
}
