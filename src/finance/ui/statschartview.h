#pragma once

#include <QChartView>

#include "finance/statschart.h"

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

// The chart beside the statistics tree: one item's bars in the display currency and the look's
// colours, a bar's amount while the mouse is over it, and "Save chart as PNG/SVG..." in its
// context menu. While hidden it only keeps the last chart given, and draws it when shown.
class CStatsChartView : public QChartView
{
    Q_OBJECT

  public:
    explicit CStatsChartView(QWidget *parent = nullptr);

    // `currency` names the display currency on the amount axis.
    void showChart(const StatsChart &chart, const QString &currency);
    void restyle();
    // Writes the chart as SVG when `path` ends in ".svg", else as PNG. The file appears whole
    // or not at all; on failure `error` says why.
    bool saveImage(const QString &path, QString *error);

    const StatsChart &shownChart() const { return m_chart; }
    QBarSet *barSet() const { return m_bars; }
    QBarCategoryAxis *labelAxis() const { return m_labels; }
    QValueAxis *amountAxis() const { return m_amounts; }

  protected:
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;

  private:
    void drawChart();
    // Labels lie along the axis when each fits below its bar, else they stand upright.
    void placeLabels();
    void showBarAmount(bool hovered, int index);
    void showHoveredAmount(const QPoint &where);
    void saveAsked();

    StatsChart m_chart;
    QString m_currency;
    bool m_drawn = true; // m_chart is the chart on screen
    int m_hoveredBar = -1;
    QBarSet *m_bars;
    QBarCategoryAxis *m_labels;
    QValueAxis *m_amounts;
};
