#include "shell/helpwindow.h"

#include <algorithm>
#include <array>

#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/navigationicons.h"

namespace {

struct HelpPage
{
    int topic;
    const char *page;
};

constexpr std::array kPages{
    HelpPage{0, "workspace.html"},       HelpPage{131200, "index.html"},
    HelpPage{131205, "currencies.html"}, HelpPage{131206, "currencyeditor.html"},
    HelpPage{131207, "accounts.html"},   HelpPage{131208, "accounteditor.html"},
    HelpPage{131209, "dailyinput.html"}, HelpPage{131217, "statistics.html"},
    HelpPage{131300, "csvimport.html"},
};

} // namespace

CHelpWindow::CHelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Ledgora Help"));
    setWindowIcon(FrameIcon(QStringLiteral("help")));
    resize(720, 560);

    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({QStringLiteral(":/help")});

    auto *tools = new QToolBar;
    QAction *back = tools->addAction(QStringLiteral("&Back"), m_browser, &QTextBrowser::backward);
    QAction *forward =
        tools->addAction(QStringLiteral("&Forward"), m_browser, &QTextBrowser::forward);
    tools->addAction(QStringLiteral("&Contents"), this, [this] { showTopic(kContentsTopic); });
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_browser);
}

QString CHelpWindow::topicPage(int topic)
{
    auto it = std::find_if(kPages.begin(), kPages.end(),
                           [topic](const HelpPage &p) { return p.topic == topic; });
    if (it == kPages.end())
        it = kPages.begin();
    return QStringLiteral("qrc:/help/") + QString::fromLatin1(it->page);
}

void CHelpWindow::showTopic(int topic)
{
    m_browser->setSource(QUrl(topicPage(topic)));
    show();
    raise();
    activateWindow();
}

QString CHelpWindow::currentPage() const
{
    return m_browser->source().toString();
}

void AddHelpShortcut(QWidget *dialog, int topic)
{
    auto *help = new QShortcut(QKeySequence::HelpContents, dialog);
    QObject::connect(help, &QShortcut::activated, dialog, [dialog, topic] {
        auto *window = new CHelpWindow(dialog);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->showTopic(topic);
    });
}
