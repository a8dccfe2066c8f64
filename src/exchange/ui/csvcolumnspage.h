#pragma once

#include <QWizardPage>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTableWidget;
class StatementSession;

// Step 2 of the import: which column gives the date (and its format), the time, the amount
// (one signed column, or debit and credit) with its decimal separator, and the observations;
// the first lines show how they read.
class CsvColumnsPage : public QWizardPage
{
    Q_OBJECT

  public:
    static constexpr int kSampleLines = 5;

    explicit CsvColumnsPage(StatementSession &session, QWidget *parent = nullptr);

    void initializePage() override;
    bool isComplete() const override;

  private:
    QComboBox *addColumnChoice(const char *name);
    void fillColumnChoices();
    void showColumns();
    void choiceChanged();
    void dateColumnChanged();
    void dateFormatPicked();
    void showDateFormat();
    void showSample();

    StatementSession &m_session;
    QComboBox *m_date;
    QComboBox *m_dateFormat;
    QLabel *m_dateNote;
    QComboBox *m_time;
    QRadioButton *m_signed;
    QRadioButton *m_split;
    QComboBox *m_amount;
    QComboBox *m_debit;
    QComboBox *m_credit;
    QComboBox *m_decimal;
    QListWidget *m_text;
    QTableWidget *m_sample;
    bool m_showing = false;
};
