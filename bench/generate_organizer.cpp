// Writes a data file with a large organizer for the benchmarks.
//
//   generate_organizer FILE [GROUPS CONTACTS NOTES TASKS]   (default 1000 100000 100000 100000)

#include <clocale>
#include <cstdio>

#include <QCoreApplication>

#include "data/cppsqlite3.h"
#include "organizerdatafile.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList arguments = app.arguments();
    OrganizerSizes sizes;
    // In the order of the command line, so argument 2 sets the groups and argument 5 the tasks.
    int *const counts[] = {&sizes.groups, &sizes.contacts, &sizes.notes, &sizes.tasks};
    // Either the file alone, which keeps the default sizes, or all four counts with it. The loop
    // below stops at the first count that is not a number, and the usage text follows.
    bool ok = arguments.size() == 2 || arguments.size() == 6;
    for (int i = 2; ok && i < arguments.size(); ++i)
        *counts[i - 2] = arguments.at(i).toInt(&ok);
    if (!ok) {
        std::fputs("usage: generate_organizer FILE [GROUPS CONTACTS NOTES TASKS]\n", stderr);
        return 2;
    }
    try {
        GenerateOrganizerDataFile(arguments.at(1), sizes);
    } catch (const CppSQLite3Exception &e) {
        std::fprintf(stderr, "generate_organizer: %s\n", e.what());
        return 1;
    }
    return 0;
}
