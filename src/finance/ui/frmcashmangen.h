#pragma once

#include "shell/formbase.h"

class CFrmCashManager;
class CFrmCashManTotals;
class QTabWidget;

// The "Daily input" screen: the Data view and the Stats tabs, tied so that the statistics always
// total the rows the Data view shows.
class CFrmCashManGen : public CFormBase
{
    Q_OBJECT

  public:
    explicit CFrmCashManGen(FormHost &host, QWidget *parent = nullptr);

    void startView(int argument) override;
    void restyle() override;
    // The statistics' topic while their tab is shown.
    int helpTopic(int entryTopic) const override;

    QTabWidget *tabs() const { return m_tabs; }
    CFrmCashManager *dataView() const { return m_dataView; }
    CFrmCashManTotals *statistics() const { return m_statistics; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QTabWidget *m_tabs;
    CFrmCashManager *m_dataView;
    CFrmCashManTotals *m_statistics;
};
