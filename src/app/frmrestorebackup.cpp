/*
 * Fills a dialog with one row per backup and keeps the path of the row the user settles on. Each
 * row carries its index into the dialog's own list of backups, and a row whose backup cannot be
 * read is disabled. A change of the current row sets the state of the restore button, and that
 * state decides whether a click or a double click may close the dialog. Nothing is restored here:
 * the caller asks for the chosen path afterwards.
 */
#include "app/frmrestorebackup.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/buttonstyle.h"
#include "shell/helpwindow.h"
#include "shell/stylebackground.h"

namespace {

constexpr int kIndexRole = Qt::UserRole;
// The page of the main window, which tells of the backups.
constexpr int kHelpTopic = 0;

} // namespace

CFrmRestoreBackup::CFrmRestoreBackup(const QString &dataFile, std::vector<BackupFile> backups,
                                     QWidget *parent)
    : QDialog(parent), m_backups(std::move(backups)), m_list(new QTreeWidget),
      m_restore(new QPushButton(tr("&Restore")))
{
    setObjectName(QStringLiteral("restoreBackup"));
    setWindowTitle(tr("Restore backup"));
    PaintStyleBackground(this);
    AddHelpShortcut(this, kHelpTopic);

    auto *intro = new QLabel(
        tr("Backups of \"%1\", newest first. The file as it is now is backed up before the "
           "chosen copy takes its place, so a restore can be undone.")
            .arg(dataFile));
    intro->setWordWrap(true);

    m_list->setObjectName(QStringLiteral("backups"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Date"), tr("Size"), tr("Operations")});
    m_list->header()->setStretchLastSection(false);
    m_list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_list->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (size_t i = 0; i < m_backups.size(); ++i) {
        const BackupRow row = DescribeBackup(m_backups[i]);
        auto *item = new QTreeWidgetItem(m_list, {row.made, row.size, row.operations});
        // The index into m_backups travels with the row, so choose() finds the path without
        // parsing the row's texts.
        item->setData(0, kIndexRole, qulonglong(i));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The row stays visible but the user cannot pick it; the search for the first row and
        // enableRestore() test this same flag.
        if (!row.readable)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // Measured after the rows are in, since the widths depend on their texts; the date column
    // stretches over what is left.
    m_list->resizeColumnToContents(1);
    m_list->resizeColumnToContents(2);

    m_restore->setObjectName(QStringLiteral("restore"));
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    StyleOkCancelButtons(m_restore, cancel);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(m_restore, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(460, 340);

    connect(m_restore, &QPushButton::clicked, this, &CFrmRestoreBackup::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CFrmRestoreBackup::choose);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &CFrmRestoreBackup::enableRestore);
    // The first readable backup becomes current: if row 0 is disabled and row 1 is not, row 1 is
    // taken. With no readable row, this loop selects nothing.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->flags() & Qt::ItemIsEnabled) {
            m_list->setCurrentItem(m_list->topLevelItem(i));
            break;
        }
    }
    // Needed once by hand: with no row made current, no change signal arrives and the button would
    // stay enabled.
    enableRestore();
}

void CFrmRestoreBackup::enableRestore()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    m_restore->setEnabled(item && (item->flags() & Qt::ItemIsEnabled));
}

void CFrmRestoreBackup::choose()
{
    // A double click gets here without going through the button. An enabled button means there is
    // a current, enabled item, which the next line relies on when it dereferences currentItem().
    if (!m_restore->isEnabled())
        return;
    m_chosen = m_backups[m_list->currentItem()->data(0, kIndexRole).toULongLong()].path;
    accept();
}
