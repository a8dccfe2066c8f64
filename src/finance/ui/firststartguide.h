#pragma once

#include <QFrame>

class CListFormBase;
class QLabel;
class QPushButton;

// The welcome above the grids of "Accounts" and "Daily input" while the data file lacks
// currencies or accounts: what to set up first, and the two buttons that set it up. It hides
// itself once both tables have rows.
class CFirstStartGuide : public QFrame
{
    Q_OBJECT

  public:
    explicit CFirstStartGuide(QWidget *parent = nullptr);

    // Starts hidden. Reads what the data file holds; shows the step that is due, or hides the
    // welcome.
    void refresh();

  signals:
    // A step wrote records: the screen shows the data file anew.
    void setUp();

  private:
    void createBaseCurrency();
    void createStarterChart();

    QLabel *m_text;
    QPushButton *m_currency;
    QPushButton *m_chart;
};

// Puts a guide above the grid of `form`, which owns it, as the data file stands; after each
// step the screen is built anew from the data file.
CFirstStartGuide *AddFirstStartGuide(CListFormBase &form);
