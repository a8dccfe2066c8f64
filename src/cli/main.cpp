#include <clocale>
#include <cstdio>

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include "cli/runcli.h"

int main(int argc, char *argv[])
{
    // With stdout closed, the first file opened would take its place and the report would be
    // written into it, or nowhere, as if all had gone well.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::fputs("ledgora-cli: cannot write the report: stdout is closed\n", stderr);
        return 2;
    }
    // The arguments as the system gave them: a file name need not be UTF-8.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    QCoreApplication app(argc, argv);
    // Qt sets the user's locale; the C library must keep reading and writing numbers with a
    // point.
    std::setlocale(LC_NUMERIC, "C");
    return RunCli(arguments, stdout, stderr);
}
