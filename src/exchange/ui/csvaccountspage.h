#pragma once

#include <vector>

#include <QWizardPage>

#include "exchange/statementprofile.h"

class CTreePicker;
class QLabel;
class StatementSession;

// Step 3 of the import: the bank account the statement belongs to and the counter-accounts of
// money in and money out, each in an account picker with its shortcuts and search. Choosing a
// bank account that has remembered choices fills in its counter-accounts.
class CsvAccountsPage : public QWizardPage
{
    Q_OBJECT

  public:
    CsvAccountsPage(StatementSession &session, const std::vector<StatementProfile> &profiles,
                    QWidget *parent = nullptr);

    void initializePage() override;
    bool isComplete() const override;

    CTreePicker *bankPicker() const { return m_bank; }
    CTreePicker *moneyInPicker() const { return m_moneyIn; }
    CTreePicker *moneyOutPicker() const { return m_moneyOut; }

  private:
    CTreePicker *addPicker(const char *name);
    void bankChosen();
    void accountsChanged();

    StatementSession &m_session;
    const std::vector<StatementProfile> &m_profiles;
    CTreePicker *m_bank;
    CTreePicker *m_moneyIn;
    CTreePicker *m_moneyOut;
    QLabel *m_fault;
    bool m_showing = false;
};
