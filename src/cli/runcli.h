#pragma once

#include <cstdio>

#include <QStringList>

// Runs ledgora-cli on the arguments after the program name; returns the exit code. Reports go
// to `out`, the one line of a failure to `err`.
int RunCli(const QStringList &arguments, std::FILE *out, std::FILE *err);
