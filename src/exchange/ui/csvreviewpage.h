#pragma once

#include <QWizardPage>

#include "finance/accounttable.h"

class QLabel;
class QProgressBar;
class QTableView;
class StatementReviewModel;
class StatementSession;

// Step 4 of the import: every line as it will be stored, ticked to be imported; unreadable
// lines carry their reason and likely duplicates start unticked. Finishing imports the ticked
// lines in one transaction, with a progress bar; a failure is reported and keeps the page.
class CsvReviewPage : public QWizardPage
{
    Q_OBJECT

  public:
    explicit CsvReviewPage(StatementSession &session, QWidget *parent = nullptr);

    void initializePage() override;
    bool isComplete() const override;
    bool validatePage() override;

    StatementReviewModel *model() const { return m_model; }

  private:
    void showSummary();

    StatementSession &m_session;
    AccountTable m_accounts;
    StatementReviewModel *m_model;
    QTableView *m_view;
    QLabel *m_summary;
    QProgressBar *m_progress;
};
