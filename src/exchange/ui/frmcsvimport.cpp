/*
 * Builds the import wizard: its four pages all work on the one session held here, and the file and
 * accounts pages also get the remembered profiles.
 */
#include "exchange/ui/frmcsvimport.h"

#include "exchange/ui/csvaccountspage.h"
#include "exchange/ui/csvcolumnspage.h"
#include "exchange/ui/csvfilepage.h"
#include "exchange/ui/csvreviewpage.h"
#include "shell/helpwindow.h"
#include "shell/stylebackground.h"

// The header declares the profiles and the session ahead of the page pointers, and members are
// initialised in that order, so both exist before a page receives them.
CFrmCsvImport::CFrmCsvImport(std::vector<StatementProfile> profiles, QWidget *parent)
    : QWizard(parent), m_profiles(std::move(profiles)),
      m_file(new CsvFilePage(m_session, m_profiles)), m_columns(new CsvColumnsPage(m_session)),
      m_accounts(new CsvAccountsPage(m_session, m_profiles)), m_review(new CsvReviewPage(m_session))
{
    setObjectName(QStringLiteral("csvImport"));
    setWindowTitle(tr("Import CSV"));
    setWizardStyle(QWizard::ClassicStyle);
    PaintStyleBackground(this);
    setOption(QWizard::NoBackButtonOnStartPage);
    setButtonText(QWizard::FinishButton, tr("&Import"));
    // QWizard by default goes on to the next higher ID, so the order of the Page enum is the order
    // of the steps.
    setPage(FilePage, m_file);
    setPage(ColumnsPage, m_columns);
    setPage(AccountsPage, m_accounts);
    setPage(ReviewPage, m_review);
    resize(1000, 640);
    AddHelpShortcut(this, kHelpTopic);
}
