#pragma once

#include "shell/formbase.h"

class CFrmTasks;
class QTabWidget;

// The "Calendar" screen: one tab, "Data View", holding the tasks panel.
class CFrmTaskGen : public CFormBase
{
    Q_OBJECT

  public:
    explicit CFrmTaskGen(FormHost &host, QWidget *parent = nullptr);

    void startView(int argument) override;
    void restyle() override;

    CFrmTasks *panel() const { return m_panel; }

  private:
    QTabWidget *m_tabs;
    CFrmTasks *m_panel;
};
