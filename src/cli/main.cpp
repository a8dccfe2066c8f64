#include <clocale>
#include <cstdio>

#include <QCoreApplication>

#include "cli/runcli.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Qt sets the user's locale; the C library must keep reading and writing numbers with a
    // point.
    std::setlocale(LC_NUMERIC, "C");
    return RunCli(app.arguments().mid(1), stdout, stderr);
}
