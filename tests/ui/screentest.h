#pragma once

#include <functional>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "data/database.h"

// Helpers of the screen tests: answering a modal editor and reading the data file back.

// Runs `fill` on the `Dialog` that the next modal loop opens, and closes the dialog afterwards
// when `fill` left it open (a failed check must not leave the test waiting).
template <class Dialog> void whenDialogOpens(std::function<void(Dialog &)> fill)
{
    QTimer::singleShot(0, [fill] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "the expected dialog did not open");
        fill(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The rows of `sql`, columns joined by "|" and rows by ";".
inline QString storedRows(const QString &sql)
{
    QStringList rows;
    CppSQLite3Query query = SharedDb().execQuery(sql);
    for (; !query.eof(); query.nextRow()) {
        QStringList fields;
        for (int c = 0; c < query.numFields(); ++c)
            fields << query.getStringField(c);
        rows << fields.join(u'|');
    }
    return rows.join(u';');
}
