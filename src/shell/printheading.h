#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What every printed page of a list says above its table: the screen, when it was printed, the
// data file and the filters the rows passed.
struct PrintHeading
{
    QString title;
    QDateTime printedAt;
    QString dataFile;    // the file's name
    QStringList filters; // each as the screen says it: "Account: Assets\Banks", "From 2024-01-01"

    // The lines of the heading: the title; the date and time with the data file; the filters
    // joined by " · ", when there are any. None for an empty heading.
    QStringList lines() const;
};
