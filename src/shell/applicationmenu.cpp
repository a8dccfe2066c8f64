/*
 * Empties the menu and builds it anew in the constructor, when a source is set and whenever the
 * menu is about to open, so the list and the test for missing files are made afresh. The look
 * actions are handed in and put back at the end of each round, while the file entries last until
 * the next one. fill() marks a missing file with a property, and initStyleOption reads it when the
 * entry is drawn.
 */
#include "shell/applicationmenu.h"

#include <QFileInfo>
#include <QStyleOptionMenuItem>

#include "data/datetimetext.h"

namespace {

const char *const kMissingFile = "missingFile";
constexpr int kWidestPath = 520; // pixels; longer paths lose their middle

} // namespace

CApplicationMenu::CApplicationMenu(const QList<QAction *> &looks, QWidget *parent)
    : QMenu(parent), m_looks(looks)
{
    setObjectName(QStringLiteral("applicationMenu"));
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &CApplicationMenu::fill);
    fill();
}

void CApplicationMenu::setRecentFiles(RecentFilesSource source)
{
    m_recentFiles = std::move(source);
    fill();
}

void CApplicationMenu::fill()
{
    // The looks are the ribbon's; only the file entries are this menu's own.
    for (QAction *action : actions()) {
        // removeAction takes the action off the menu without freeing it. The looks have to survive
        // for addActions below; the rest, separators included, would pile up at each opening if it
        // were not deleted.
        removeAction(action);
        if (!m_looks.contains(action))
            delete action;
    }
    const QList<RecentFile> files = m_recentFiles ? m_recentFiles() : QList<RecentFile>();
    if (!files.isEmpty()) {
        addSection(tr("Recent data files"));
        for (int i = 0; i < files.size(); ++i) {
            const RecentFile &file = files[i];
            const QString shown = fontMetrics().elidedText(file.path, Qt::ElideMiddle, kWidestPath);
            // A doubled & shows as one instead of marking a shortcut letter: "A&B.db" in first
            // place becomes "&1 A&&B.db", with the date in the shortcut column after the tab.
            QAction *entry = addAction(QStringLiteral("&%1 %2\t%3")
                                           .arg(i + 1)
                                           .arg(QString(shown).replace(u'&', QLatin1String("&&")),
                                                FormatDateTimeText(file.lastUsed)));
            entry->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
            const bool missing = !QFileInfo::exists(file.path);
            entry->setProperty(kMissingFile, missing);
            entry->setToolTip(missing ? tr("%1 is not there").arg(file.path) : file.path);
            const QString path = file.path;
            connect(entry, &QAction::triggered, this,
                    [this, path] { emit recentFileChosen(path); });
        }
        addSeparator();
    }
    addActions(m_looks);
}

void CApplicationMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    if (!action->property(kMissingFile).toBool())
        return;
    // The entry stays enabled so that it can be chosen; just its text takes the disabled colour,
    // in the highlighted state too.
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText})
        option->palette.setColor(role, option->palette.color(QPalette::Disabled, QPalette::Text));
}
