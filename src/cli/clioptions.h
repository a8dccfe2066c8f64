#pragma once

#include <optional>

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What one run of ledgora-cli is asked to do, as read from its arguments. Values that name
// records (accounts, currencies) are checked against the data file later.
struct CliOptions
{
    enum Command { Help, Stats, List, Check };
    enum Format { Tsv, Csv };

    Command command = Help;
    QByteArray dataFile; // the name's bytes as the file system has them
    int group = 1;       // statistics item values: 1 Total, 2 By year, 3 By Month
    int oper = 0;        // 0 All, 1 Negatives, 2 Positives
    int order = 0;       // 0 Acc-Per, 1 Per-Acc
    std::optional<int> displayCurrency;
    std::optional<int> account;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<int> currencyFilter;
    int operation = -1;
    QString search;
    Format format = Tsv;
    std::optional<QChar> decimalSeparator;
    std::optional<QChar> thousandsSeparator;
};

// Reads the arguments after the program name, as the system gave their bytes; throws CliError
// on an unknown command or option, a missing or bad value, or an option the command does not
// take.
CliOptions ParseCliOptions(const QList<QByteArray> &arguments);
