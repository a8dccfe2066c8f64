#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/datafile.h"
#include "app/workspace.h"
#include "data/appvalues.h"
#include "data/localeseparators.h"

namespace {

const QString kDefaultFileName = QStringLiteral("Ledgora.db");

bool isReadableFile(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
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

bool Startup::OpenStartupDataFile(const QString &executableFolder,
                                  const std::function<void(const QString &)> &report)
{
    QString path = ChosenDataFile(executableFolder);
    const QString fallback = DefaultDataFile(executableFolder);
    for (;;) {
        const QString failure = SwitchDataFile(path);
        if (failure.isEmpty())
            return true;
        report(failure);
        if (path == fallback)
            return false;
        path = fallback;
    }
}
