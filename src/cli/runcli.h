#pragma once

#include <cstdio>

#include <QByteArray>
#include <QList>

// Runs ledgora-cli on the arguments after the program name, as the system gave their bytes;
// returns the exit code. Reports go to `out`, the one line of a failure to `err`.
int RunCli(const QList<QByteArray> &arguments, std::FILE *out, std::FILE *err);
