/*
 * Shows bundled help pages by topic number. The constructor only builds the window; showTopic
 * loads the page, shows the window, places it the first time and brings it to the front. Dialogs
 * take another way in: AddHelpShortcut makes a fresh window for each key press instead of reusing
 * one.
 */
#include "shell/helpwindow.h"

#include <algorithm>
#include <array>

#include <QGuiApplication>
#include <QScreen>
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

// The entry for topic 0 must stay first, since topicPage falls back to the first entry.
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
    // Closing only hides the window unless it is set to delete itself, so a kept window comes back
    // with its history and position.
    auto *close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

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
    // Both start disabled because there is no history yet; the browser's signals switch them from
    // then on.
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

// Topic 131207 gives "qrc:/help/accounts.html"; an unlisted number such as 5 gives
// "qrc:/help/workspace.html".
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
    // Once shown, the window knows the frame the desktop gives it.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    // Showing a window that is already visible does not bring it forward, so it is raised and
    // activated as well.
    raise();
    activateWindow();
}

void CHelpWindow::placeOnScreen()
{
    // Over the middle of the window that asked for help, and wholly inside the screen's area
    // that panels leave free; later the window stays where the user puts it.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // What the desktop's frame adds: a 720 by 560 window framed to 728 by 590 gives 8 by 30.
    const QSize frame = frameGeometry().size() - size();
    // The size is cut to the free area first because clamp needs an upper bound that is not below
    // its lower one.
    resize(size().boundedTo(free.size() - frame));
    QRect placed(QPoint(), size() + frame);
    placed.moveCenter(owner ? owner->frameGeometry().center() : free.center());
    // QRect's right edge is left + width - 1, hence the 1. With a free area from 0 to 1919 and a
    // framed width of 728, the left edge may go up to 1192, which puts the right edge at 1919.
    placed.moveLeft(std::clamp(placed.left(), free.left(), free.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), free.top(), free.bottom() - placed.height() + 1));
    move(placed.topLeft());
}

QString CHelpWindow::currentPage() const
{
    return m_browser->source().toString();
}

void AddHelpShortcut(QWidget *dialog, int topic)
{
    auto *help = new QShortcut(QKeySequence::HelpContents, dialog);
    QObject::connect(help, &QShortcut::activated, dialog, [dialog, topic] {
        // As a child of the dialog the window stays usable while the dialog is modal. It is
        // deleted when closed, or with the dialog if still open.
        auto *window = new CHelpWindow(dialog);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->showTopic(topic);
    });
}
