/*
 * Builds the heading's lines from whichever fields are filled, so an empty or invalid field leaves
 * neither a blank line nor a stray joint.
 */
#include "shell/printheading.h"

#include "data/datetimetext.h"

namespace {

const QString kJoint = QStringLiteral(" \u00b7 ");

} // namespace

QStringList PrintHeading::lines() const
{
    QStringList printed;
    if (!title.isEmpty())
        printed << title;
    QStringList when;
    if (printedAt.isValid())
        when << FormatDateTimeText(printedAt);
    if (!dataFile.isEmpty())
        when << dataFile;
    if (!when.isEmpty())
        printed << when.join(kJoint);
    if (!filters.isEmpty())
        printed << filters.join(kJoint);
    return printed;
}
