// Writes a large data file for the benchmarks, and optionally a ledger(1) journal of the same
// operations.
//
//   generate_datafile FILE OPERATIONS [JOURNAL]

#include <clocale>
#include <cstdio>

#include <QCoreApplication>

#include "benchdatafile.h"
#include "data/cppsqlite3.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList arguments = app.arguments();
    bool ok = false;
    const int operations = arguments.value(2).toInt(&ok);
    if (arguments.size() < 3 || !ok || operations < 0) {
        std::fputs("usage: generate_datafile FILE OPERATIONS [JOURNAL]\n", stderr);
        return 2;
    }
    try {
        GenerateBenchDataFile(arguments.at(1), operations, arguments.value(3));
    } catch (const CppSQLite3Exception &e) {
        std::fprintf(stderr, "generate_datafile: %s\n", e.what());
        return 1;
    }
    return 0;
}
