#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// ledgora-cli run as a process, and what came of it.
struct ToolRun
{
    int exitCode = -1; // -1 when it did not end within a minute
    QByteArray out;
    QByteArray err;
};

// Runs the tool with `arguments`, under the locale `locale` when given, in `workingFolder`.
inline ToolRun RunTool(const QStringList &arguments, const QString &locale = QString(),
                       const QString &workingFolder = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    if (!locale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(LEDGORA_CLI), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Runs `script` in the shell with "$0" naming the tool: for what arguments alone cannot say,
// such as a file name that is not UTF-8 or a closed stdout.
inline ToolRun RunToolInShell(const QString &script, const QString &workingFolder = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(LEDGORA_CLI)});
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
