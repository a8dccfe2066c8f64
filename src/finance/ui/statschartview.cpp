#include "finance/ui/statschartview.h"

#include <algorithm>

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCursor>
#include <QDir>
#include <QHelpEvent>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include "data/appvalues.h"
#include "shell/filechooser.h"
#include "shell/frmmensajebox.h"
#include "shell/looks.h"
#include "shell/stylebackground.h"

namespace {

// Beyond this many bars the labels are left to the amounts on hover: they would only overlap.
constexpr int kMostLabels = 60;

// The axis takes each label once: a repeated one (two accounts of one name) gets an invisible
// mark added for each time it was seen.
QStringList distinctLabels(const std::vector<StatsChartBar> &bars)
{
    QStringList labels;
    QSet<QString> seen;
    for (const StatsChartBar &bar : bars) {
        QString label = bar.label;
        while (seen.contains(label))
            label += QChar(0x200B);
        seen.insert(label);
        labels << label;
    }
    return labels;
}

} // namespace

CStatsChartView::CStatsChartView(QWidget *parent)
    : QChartView(parent), m_bars(new QBarSet(QString())), m_labels(new QBarCategoryAxis),
      m_amounts(new QValueAxis)
{
    setObjectName(QStringLiteral("statsChart"));
    // The bars stand square on the pixels: smoothing them would double the painting time.
    setRenderHint(QPainter::Antialiasing, false);
    auto *series = new QBarSeries;
    series->append(m_bars);
    chart()->addSeries(series);
    chart()->addAxis(m_labels, Qt::AlignBottom);
    chart()->addAxis(m_amounts, Qt::AlignLeft);
    series->attachAxis(m_labels);
    series->attachAxis(m_amounts);
    chart()->legend()->hide();
    // The amounts in the user's separators.
    chart()->setLocalizeNumbers(true);
    m_amounts->setLabelFormat(QStringLiteral("%.0f"));
    connect(m_bars, &QBarSet::hovered, this, &CStatsChartView::showBarAmount);
    // The room below each bar is known once the chart is laid out.
    connect(chart(), &QChart::plotAreaChanged, this, &CStatsChartView::placeLabels);

    auto *save = new QAction(tr("Save chart as PNG/SVG..."), this);
    save->setObjectName(QStringLiteral("saveChart"));
    connect(save, &QAction::triggered, this, &CStatsChartView::saveAsked);
    addAction(save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    restyle();
}

void CStatsChartView::showChart(const StatsChart &chart, const QString &currency)
{
    m_chart = chart;
    m_currency = currency;
    m_drawn = false;
    if (isVisible())
        drawChart();
}

void CStatsChartView::showEvent(QShowEvent *event)
{
    QChartView::showEvent(event);
    if (!m_drawn)
        drawChart();
}

void CStatsChartView::drawChart()
{
    m_drawn = true;
    QList<qreal> values;
    double low = 0.0;
    double high = 0.0;
    for (const StatsChartBar &bar : m_chart.bars) {
        values << bar.value;
        low = std::min(low, bar.value);
        high = std::max(high, bar.value);
    }
    m_hoveredBar = -1;
    m_bars->remove(0, m_bars->count());
    m_bars->append(values);
    // Laying out the labels is most of the work, and a filter seldom changes them.
    const QStringList labels = distinctLabels(m_chart.bars);
    if (labels != m_labels->categories())
        m_labels->setCategories(labels);
    m_labels->setLabelsVisible(values.size() <= kMostLabels);
    // Zero stays on the axis, so negative bars hang below it.
    m_amounts->setRange(low, high > low ? high : low + 1.0);
    m_amounts->applyNiceNumbers();
    m_amounts->setTitleText(m_currency);
    m_bars->deselectAllBars();
    for (int i = 0; i < int(m_chart.bars.size()); ++i) {
        if (m_chart.bars[size_t(i)].marked)
            m_bars->selectBar(i);
    }
    chart()->setTitle(m_chart.title);
}

void CStatsChartView::placeLabels()
{
    const qreal slot = chart()->plotArea().width() / std::max<qsizetype>(1, m_chart.bars.size());
    const QFontMetrics metrics(m_labels->labelsFont());
    const bool fit =
        std::all_of(m_chart.bars.begin(), m_chart.bars.end(), [&](const StatsChartBar &bar) {
            // The axis keeps some room on either side of a label.
            return metrics.horizontalAdvance(bar.label) + metrics.averageCharWidth() + 4 <= slot;
        });
    const int angle = fit ? 0 : -90;
    if (m_labels->labelsAngle() != angle)
        m_labels->setLabelsAngle(angle);
}

void CStatsChartView::restyle()
{
    // The look's own colours: under X11 the view's palette may not have followed the look yet.
    const QPalette colours = LookPalette(App().applicationLook);
    const QColor text = colours.color(QPalette::WindowText);
    chart()->setBackgroundBrush(StyleBackground());
    chart()->setPlotAreaBackgroundBrush(colours.color(QPalette::Base));
    chart()->setPlotAreaBackgroundVisible(true);
    chart()->setTitleBrush(text);
    m_bars->setColor(colours.color(QPalette::Highlight));
    m_bars->setBorderColor(colours.color(QPalette::Highlight).darker(120));
    m_bars->setSelectedColor(colours.color(QPalette::Link));
    for (QAbstractAxis *axis :
         {static_cast<QAbstractAxis *>(m_labels), static_cast<QAbstractAxis *>(m_amounts)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(colours.color(QPalette::Dark));
        axis->setGridLineColor(colours.color(QPalette::Midlight));
    }
}

void CStatsChartView::showBarAmount(bool hovered, int index)
{
    m_hoveredBar = hovered && index >= 0 && size_t(index) < m_chart.bars.size() ? index : -1;
    showHoveredAmount(QCursor::pos());
}

void CStatsChartView::showHoveredAmount(const QPoint &where)
{
    if (m_hoveredBar < 0) {
        QToolTip::hideText();
        return;
    }
    const StatsChartBar &bar = m_chart.bars[size_t(m_hoveredBar)];
    QToolTip::showText(where, QStringLiteral("%1: %2").arg(bar.label, bar.amount), this);
}

bool CStatsChartView::viewportEvent(QEvent *event)
{
    // The scene would hide the amount, having no tooltip of its own.
    if (event->type() == QEvent::ToolTip) {
        showHoveredAmount(static_cast<QHelpEvent *>(event)->globalPos());
        return true;
    }
    return QChartView::viewportEvent(event);
}

bool CStatsChartView::saveImage(const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(viewport()->size());
        svg.setViewBox(viewport()->rect());
        svg.setTitle(m_chart.title);
        QPainter painter(&svg);
        render(&painter, viewport()->rect(), viewport()->rect());
    } else if (!grab().save(&file, "PNG")) {
        *error = tr("The image could not be made.");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void CStatsChartView::saveAsked()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = tr("Save chart");
    request.filters = tr("PNG images (*.png);;SVG images (*.svg)");
    request.folder = QDir::homePath();
    request.askBeforeReplacing = true;
    const QString path = ChooseFile(request);
    if (path.isEmpty())
        return;
    QString error;
    if (!saveImage(path, &error))
        ShowMessageBox(tr("The chart could not be saved:\n%1\n%2").arg(path, error), QString(), 0);
}
