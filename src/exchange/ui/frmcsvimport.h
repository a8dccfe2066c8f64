#pragma once

#include <vector>

#include <QWizard>

#include "exchange/statementprofile.h"
#include "exchange/statementsession.h"

class CsvAccountsPage;
class CsvColumnsPage;
class CsvFilePage;
class CsvReviewPage;

// "Import CSV": the four steps from a bank's CSV statement to Transactions in the data file.
// It starts from the remembered choices it is given and, after an import, hands back those
// made for this statement.
class CFrmCsvImport : public QWizard
{
    Q_OBJECT

  public:
    enum Page { FilePage, ColumnsPage, AccountsPage, ReviewPage };
    static constexpr int kHelpTopic = 131300;

    explicit CFrmCsvImport(std::vector<StatementProfile> profiles, QWidget *parent = nullptr);

    CsvFilePage *filePage() const { return m_file; }
    CsvAccountsPage *accountsPage() const { return m_accounts; }
    CsvReviewPage *reviewPage() const { return m_review; }
    // The choices of the statement imported; meaningful once the dialog was accepted.
    StatementProfile profile() const { return m_session.profile(); }

  private:
    std::vector<StatementProfile> m_profiles;
    StatementSession m_session;
    CsvFilePage *m_file;
    CsvColumnsPage *m_columns;
    CsvAccountsPage *m_accounts;
    CsvReviewPage *m_review;
};
