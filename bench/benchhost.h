#pragma once

#include "shell/formhost.h"

// The host of a screen timed without a main frame: it keeps the last row count and shows
// nothing.
class BenchHost : public FormHost
{
  public:
    void ShowRowCount(int count) override { rows = count; }
    void setStatusText(const QString &) override {}
    void showProcessing(qint64, qint64) override {}
    void coverWorkView(QWidget *) override {}
    void uncoverWorkView(QWidget *) override {}
    void reloadScreen() override {}
    QString screenTitle() const override { return QString(); }

    int rows = 0;
};
