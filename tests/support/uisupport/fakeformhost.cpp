/*
 * Keeps what a screen tells its host in fields for tests to read; only a cover is really shown.
 */
#include "fakeformhost.h"

#include <QWidget>

void FakeFormHost::ShowRowCount(int count)
{
    rowCounts.append(count);
    statusText = QString::number(count) + QStringLiteral(" Rows");
}

void FakeFormHost::setStatusText(const QString &text)
{
    statusText = text;
}

void FakeFormHost::showProcessing(qint64, qint64 total)
{
    ++processingShown;
    progressTotal = total;
    statusText = QStringLiteral("Processing...");
}

void FakeFormHost::coverWorkView(QWidget *widget)
{
    cover = widget;
    widget->resize(800, 600);
    widget->show();
}

void FakeFormHost::uncoverWorkView(QWidget *widget)
{
    // The widget is only forgotten, neither hidden nor deleted; any other cover stays.
    if (cover == widget)
        cover = nullptr;
}
