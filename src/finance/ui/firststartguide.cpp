/*
 * Leads the user through the first records of a new data file with one text and two buttons.
 * refresh() reads what the data file holds and derives the text, the enabled button and the
 * visibility from it, so the guide itself remembers no step. Each button creates its records,
 * refreshes the guide and emits setUp(), which AddFirstStartGuide() ties to a reload of the form's
 * screen.
 */
#include "finance/ui/firststartguide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/currency.h"
#include "finance/firststart.h"
#include "shell/formhost.h"
#include "shell/listformbase.h"

namespace {

// Both missing is tested first, since the second test alone would also match it and claim that a
// currency exists. The last text is meant for accounts without a currency; it is also returned
// when both exist, but refresh() leaves the visibility to needsGuide().
QString stepText(const SetupState &state)
{
    if (!state.hasCurrencies && !state.hasAccounts)
        return CFirstStartGuide::tr(
            "This data file has no currency and no accounts yet. First create the currency your "
            "money is counted in, then the accounts it moves between; both can be changed "
            "later on the \"Currencies\" and \"Accounts\" screens.");
    if (!state.hasAccounts)
        return CFirstStartGuide::tr(
            "Your currency is there. Now create the accounts your money moves between: a "
            "starter chart to adapt, or your own, one by one, with \"Add\" on the \"Accounts\" "
            "screen.");
    return CFirstStartGuide::tr(
        "The accounts need a currency to be kept in. Create your base currency, then choose it "
        "in each account's editor.");
}

} // namespace

CFirstStartGuide::CFirstStartGuide(QWidget *parent)
    : QFrame(parent), m_text(new QLabel),
      m_currency(new QPushButton(tr("Create my base currency"))),
      m_chart(new QPushButton(tr("Create a starter chart of accounts")))
{
    setObjectName(QStringLiteral("firstStartGuide"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m_text->setObjectName(QStringLiteral("guideText"));
    m_text->setWordWrap(true);
    m_currency->setObjectName(QStringLiteral("createBaseCurrency"));
    m_chart->setObjectName(QStringLiteral("createStarterChart"));
    const CCurrency proposed = BaseCurrencyFor(QLocale::system());
    m_currency->setToolTip(tr("%1 (%2), after the language and region of this computer")
                               .arg(proposed.DESCRIPTION, proposed.PREFIX));
    m_chart->setToolTip(tr("Cash, Bank\\Checking, Bank\\Savings, Income\\Salary and Expenses "
                           "with Food, Housing, Transport, Health and Leisure"));

    auto *title = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Welcome to Ledgora")));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_currency);
    buttons->addWidget(m_chart);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(title);
    layout->addWidget(m_text);
    layout->addLayout(buttons);

    connect(m_currency, &QPushButton::clicked, this, &CFirstStartGuide::createBaseCurrency);
    connect(m_chart, &QPushButton::clicked, this, &CFirstStartGuide::createStarterChart);
    // Hidden explicitly, so that showing the form does not show the guide before refresh() has
    // decided.
    hide();
}

void CFirstStartGuide::refresh()
{
    const SetupState state = ReadSetupState();
    m_text->setText(stepText(state));
    // In an empty data file only this button works; with a currency and no accounts, only the
    // other one does.
    m_currency->setEnabled(!state.hasCurrencies);
    // The chart is kept in the base currency and goes only into an empty table.
    m_chart->setEnabled(state.hasCurrencies && !state.hasAccounts);
    setVisible(state.needsGuide());
}

CFirstStartGuide *AddFirstStartGuide(CListFormBase &form)
{
    auto *guide = new CFirstStartGuide;
    // Placed before refresh(), which may show the guide: a widget shown without a parent opens as
    // a window of its own.
    form.setBanner(guide);
    guide->refresh();
    QObject::connect(guide, &CFirstStartGuide::setUp, &form,
                     [&form] { form.host().reloadScreen(); });
    return guide;
}

void CFirstStartGuide::createBaseCurrency()
{
    CreateBaseCurrency(QLocale::system());
    refresh();
    // Emitted last, because the handler reloads the screen this guide stands on.
    emit setUp();
}

void CFirstStartGuide::createStarterChart()
{
    CreateStarterChart(StarterChartCurrency());
    refresh();
    emit setUp();
}
