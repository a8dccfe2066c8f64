/*
 * Shows the mapped lines for a last check and imports the ticked ones when the page is confirmed.
 * Entering the page loads the accounts, maps the session's records and resets the model, in that
 * order, since the model shows the session's lines and takes account names from this page. Ticking
 * changes the model, which answers with tickedChanged to update the summary and the wizard's
 * buttons. validatePage() then hands the same lines to the import and leaves the page only if no
 * error comes back.
 */
#include "exchange/ui/csvreviewpage.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

#include "exchange/statementimport.h"
#include "exchange/statementsession.h"
#include "exchange/ui/statementreviewmodel.h"
#include "shell/frmmensajebox.h"

namespace {

struct ColumnWidth
{
    StatementReviewModel::Column column;
    int width;
};

constexpr ColumnWidth kWidths[] = {
    {StatementReviewModel::Tick, 26},          {StatementReviewModel::Line, 40},
    {StatementReviewModel::Date, 136},         {StatementReviewModel::From, 120},
    {StatementReviewModel::To, 120},           {StatementReviewModel::Value, 84},
    {StatementReviewModel::Observations, 210},
};

} // namespace

CsvReviewPage::CsvReviewPage(StatementSession &session, QWidget *parent)
    : QWizardPage(parent), m_session(session),
      m_model(new StatementReviewModel(
          session.lines(), [this](int id) { return m_accounts.account(id).DESCRIPTION; }, this)),
      m_view(new QTableView), m_summary(new QLabel), m_progress(new QProgressBar)
{
    setTitle(tr("Review"));
    setSubTitle(tr("Each line as it will be stored. Untick what should not be imported; lines "
                   "that look like an operation already in the file start unticked."));
    m_view->setObjectName(QStringLiteral("reviewLines"));
    m_summary->setObjectName(QStringLiteral("reviewSummary"));
    m_progress->setObjectName(QStringLiteral("importProgress"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(19);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_progress->hide();

    auto *tickAll = new QPushButton(tr("Tick &all"));
    tickAll->setObjectName(QStringLiteral("tickAll"));
    auto *untickAll = new QPushButton(tr("&Untick all"));
    untickAll->setObjectName(QStringLiteral("untickAll"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_summary, 0, 0, 1, 4);
    layout->addWidget(m_view, 1, 0, 1, 4);
    layout->addWidget(tickAll, 2, 0);
    layout->addWidget(untickAll, 2, 1);
    layout->addWidget(m_progress, 2, 3);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(3, 2);

    connect(tickAll, &QPushButton::clicked, this, [this] { m_model->setAllTicked(true); });
    connect(untickAll, &QPushButton::clicked, this, [this] { m_model->setAllTicked(false); });
    connect(m_model, &StatementReviewModel::tickedChanged, this, [this] {
        showSummary();
        emit completeChanged();
    });
}

void CsvReviewPage::initializePage()
{
    // Starts from an empty table on each entry, so the names shown are those of the accounts as
    // they are now.
    m_accounts = AccountTable();
    m_accounts.Load();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, an exception included; override cursors stack, so one
    // left behind would stay for the whole program.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    m_session.mapLines();
    // Must follow mapLines(), which changes the lines behind the model's back.
    m_model->reload();
    // A reset of the model gives the columns their default widths again.
    for (const ColumnWidth &width : kWidths)
        m_view->setColumnWidth(width.column, width.width);
    m_progress->hide();
}

bool CsvReviewPage::isComplete() const
{
    // With nothing ticked the page cannot be confirmed, so the import has at least one line to
    // work on.
    return m_model->tickedCount() > 0;
}

bool CsvReviewPage::validatePage()
{
    const int total = m_model->tickedCount();
    // Set from the ticked lines only: with 12 of 40 ticked the bar runs from 0 to 12.
    m_progress->setRange(0, total);
    m_progress->setValue(0);
    m_progress->show();
    const StatementImportResult result =
        ImportStatementLines(m_session.lines(), [this](int done, int) {
            m_progress->setValue(done);
            // The import runs in this thread, so the bar is repainted only if events are handled
            // here. User input is held back, or a second click could start another import inside
            // this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    if (!result.error.isEmpty()) {
        m_progress->hide();
        ShowMessageBox(result.error, QString(), 0);
        // Keeps the wizard on this page with the ticks as they are, so the user can change them or
        // try again.
        return false;
    }
    return true;
}

void CsvReviewPage::showSummary()
{
    const auto &lines = m_session.lines();
    const auto count = [&lines](auto test) {
        return int(std::count_if(lines.begin(), lines.end(), test));
    };
    // Counted over all lines whatever their tick, so this number and the duplicates stay the same
    // while the user ticks; only the first number moves.
    const int unreadable = count([](const StatementLine &l) { return !l.fault.isEmpty(); });
    const int duplicates = count([](const StatementLine &l) { return l.duplicate; });
    m_summary->setText(tr("To import: %1 of %2 lines. Unreadable, left out: %3. Likely "
                          "duplicates, unticked at first: %4.")
                           .arg(m_model->tickedCount())
                           .arg(lines.size())
                           .arg(unreadable)
                           .arg(duplicates));
}
