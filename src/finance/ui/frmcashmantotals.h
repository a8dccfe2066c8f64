#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "data/currencymap.h"
#include "finance/accounttable.h"
#include "finance/dailyinputrecord.h"
#include "finance/statisticsoptions.h"
#include "finance/statsnode.h"
#include "finance/statstotals.h"

class CColumnTree;
class CFrmCashManager;
class CStatsChartView;
class QCheckBox;
class QComboBox;
class QSplitter;
class QTreeWidgetItem;

// The "Stats" tab of the daily input screen: the totals of exactly the rows the Data view shows,
// posted to their accounts and every parent, split by period, limited by sign and shown in a
// chosen currency, as a tree of accounts and amounts, with a chart of the selected item beside
// it that a toggle hides. It loads the accounts and currencies once.
class CFrmCashManTotals : public QWidget
{
    Q_OBJECT

  public:
    explicit CFrmCashManTotals(QWidget *parent = nullptr);

    // Reads the accounts and currencies and fills the four lists; computes nothing yet.
    void load();
    // The Data view whose rows are totalled; it must outlive the page.
    void setDataView(const CFrmCashManager *view);
    void restyle();
    // Shows or hides the chart as the toggle does, without reporting it as the user's choice.
    void setChartShown(bool shown);

    CColumnTree *tree() const { return m_tree; }
    CStatsChartView *chart() const { return m_chart; }
    QCheckBox *chartToggle() const { return m_showChart; }
    QComboBox *groupList() const { return m_group; }
    QComboBox *currencyList() const { return m_currency; }
    QComboBox *operList() const { return m_oper; }
    QComboBox *orderList() const { return m_order; }

  public slots:
    // Totals the Data view's shown rows anew and shows the tree.
    void RecomputeStatistics();
    // A shown row was appended to the end of the Data view: it is counted into the totals of
    // the last recompute, which gives what counting every row again would.
    void countAppendedRow(const DailyInputRecord &record);

  signals:
    // The user showed or hid the chart.
    void chartShownChanged(bool shown);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QComboBox *addList(const QString &label, const char *name);
    StatisticsOptions chosenOptions() const;
    void showTotals();
    void showTree(std::vector<StatsNode> nodes);
    void addNodes(const std::vector<StatsNode> &nodes);
    void showChart();
    // Until the user drags the divider, the tree is as wide as its columns, at most half.
    void fitTree();

    AccountTable m_accounts;
    CurrencyMap m_currencies;
    const CFrmCashManager *m_view = nullptr;
    std::unique_ptr<StatsTotals> m_totals; // of the last recompute
    std::vector<StatsNode> m_nodes;        // the tree shown, item for item
    QWidget *m_lists;
    QComboBox *m_group;
    QComboBox *m_currency;
    QComboBox *m_oper;
    QComboBox *m_order;
    QCheckBox *m_showChart;
    QSplitter *m_split;
    CColumnTree *m_tree;
    CStatsChartView *m_chart;
    bool m_splitMoved = false;
};
