#pragma once

#include <QChar>
#include <QString>

// The process-wide values set at start-up and read everywhere: where the program lives, which
// data file is in use, the user's number separators and the chosen look.
struct AppValues
{
    QString executableFolder; // ends with a separator
    QString currentDataFile;
    QChar decimalSeparator = u'.';
    QChar thousandsSeparator = u',';
    int applicationLook = 215;
    bool mainWindowShown = false;
};

AppValues &App();
