#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "shell/formhost.h"

// A form host that records what the form showed; a covering widget is shown on its own.
class FakeFormHost : public FormHost
{
  public:
    void ShowRowCount(int count) override;
    void setStatusText(const QString &text) override;
    void showProcessing(qint64 done = 0, qint64 total = 0) override;
    void coverWorkView(QWidget *cover) override;
    void uncoverWorkView(QWidget *cover) override;
    void reloadScreen() override { ++reloads; }
    QString screenTitle() const override { return title; }

    QList<int> rowCounts; // every count shown, in order
    QString statusText;
    int processingShown = 0;  // how often "Processing..." was shown
    qint64 progressTotal = 0; // of the last progress shown
    QPointer<QWidget> cover;
    int reloads = 0; // how often the screen asked to be built anew
    QString title = QStringLiteral("People");
};
