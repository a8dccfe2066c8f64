#pragma once

#include <QWidget>

#include "shell/workview.h"

class FormHost;

// A screen of the working area on the look's background, with the host it reports to.
class CFormBase : public QWidget, public WorkView
{
    Q_OBJECT

  public:
    explicit CFormBase(FormHost &host, QWidget *parent = nullptr);

    void restyle() override;

    FormHost &host() const { return m_host; }

  private:
    FormHost &m_host;
};
