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
    void coverWorkView(QWidget *cover) override;
    void uncoverWorkView(QWidget *cover) override;

    QList<int> rowCounts; // every count shown, in order
    QString statusText;
    QPointer<QWidget> cover;
};
