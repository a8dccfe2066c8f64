/*
 * Fills in the process-wide values and settles which data file the program begins with. The file
 * named in the settings is preferred when it can be opened for reading; otherwise the default file
 * takes its place. Opening goes through SwitchDataFile(), and if the named file fails there, the
 * default is tried as well. Messages go to the caller's `report` function.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/datafile.h"
#include "data/appvalues.h"
#include "data/localeseparators.h"
#include "data/stringtable.h"
#include "data/workspace.h"

namespace {

const QString kDefaultFileName = QStringLiteral("Ledgora.db");
constexpr int kOpenCommandText = 115;

bool isReadableFile(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString unreadableReason(const QString &path)
{
    // Called once isReadableFile() has failed, so a path that exists and is no folder is one that
    // could not be opened.
    if (QFileInfo::exists(path) && !QFileInfo(path).isDir())
        return QStringLiteral("\"%1\" cannot be read: you may not read it. Ask for permission "
                              "to read and write it.")
            .arg(path);
    return QStringLiteral("\"%1\" was not found: it may be on a drive that is not plugged in, "
                          "or it was moved or deleted. Once it is back, open it with \"%2\".")
        .arg(path, LoadText(kOpenCommandText));
}

} // namespace

void Startup::ReadProcessValues()
{
    AppValues &app = App();
    app.applicationLook = Workspace::value(QStringLiteral("ApplicationLook"), 215).toInt();
    app.executableFolder = QDir::toNativeSeparators(
        QCoreApplication::applicationDirPath().trimmed() + QDir::separator());
    const LocaleSeparators separators = SystemLocaleSeparators();
    app.decimalSeparator = separators.decimal;
    app.thousandsSeparator = separators.thousands;
}

QString Startup::DefaultDataFile(const QString &executableFolder)
{
    // The name is appended directly, so `executableFolder` must end in a separator, as
    // ReadProcessValues() leaves it.
    if (QFileInfo(executableFolder).isWritable())
        return executableFolder + kDefaultFileName;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(kDefaultFileName);
}

QString Startup::ChosenDataFile(const QString &executableFolder)
{
    const QString named = Workspace::value(QStringLiteral("NombreBase")).toString();
    return isReadableFile(named) ? named : DefaultDataFile(executableFolder);
}

Startup::StartupFile
Startup::OpenStartupDataFile(const QString &executableFolder,
                             const std::function<void(const QString &)> &report)
{
    const QString named = Workspace::value(QStringLiteral("NombreBase")).toString();
    const QString fallback = DefaultDataFile(executableFolder);
    QString path = isReadableFile(named) ? named : fallback;
    // Why the file of the settings is not the one opened; empty while it is.
    QString passedOver = named.isEmpty() || path == named ? QString() : unreadableReason(named);
    // At most two passes: a first failure on another file sets `path` to the fallback, and a
    // failure there meets `path == fallback` and returns.
    for (;;) {
        const SwitchOutcome outcome = SwitchDataFile(path);
        if (outcome.status == SwitchOutcome::Opened) {
            if (!passedOver.isEmpty())
                report(QStringLiteral("Ledgora opens \"%1\" in place of \"%2\".\n\n%3")
                           .arg(path, named, passedOver));
            return {StartupFile::Opened, path};
        }
        // A held file ends the search without trying the default, so the caller can turn to the
        // window that has it.
        if (outcome.status == SwitchOutcome::Held)
            return {StartupFile::Held, path};
        if (path == fallback) {
            // The reason for the named file comes first, then the failure of the default, so the
            // user hears about both.
            if (!passedOver.isEmpty())
                report(passedOver);
            report(outcome.message);
            return {StartupFile::None, path};
        }
        // Only the named file gets here, having passed the reading test, so no earlier reason is
        // overwritten.
        passedOver = outcome.message;
        path = fallback;
    }
}
