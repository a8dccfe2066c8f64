#pragma once

#include <QString>

// Writes a new data file of `operations` daily inputs on a household chart of about 60
// accounts in 3 currencies (EUR; USD worth 0.9 EUR; ACME shares worth 150 USD), with every
// operation type, dated over the ten years 2015 to 2024 in ascending order. The same
// generator seed gives the same file. When `journalPath` is not empty the same operations are
// also written as a ledger(1) journal. Replaces existing files.
void GenerateBenchDataFile(const QString &path, int operations,
                           const QString &journalPath = QString());
