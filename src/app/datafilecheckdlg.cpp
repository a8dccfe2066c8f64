/*
 * Checks the open data file when the matching command arrives and shows the result in a modal
 * dialog. The findings are gathered as plain texts inside a read transaction, and the dialog is
 * built from them afterwards, so it needs no database access of its own.
 */
#include "app/datafilecheckdlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "data/appvalues.h"
#include "data/database.h"
#include "data/stringtable.h"
#include "data/transaction.h"
#include "exchange/datafilecheck.h"
#include "shell/buttonstyle.h"
#include "shell/kiticon.h"
#include "shell/mainframe.h"
#include "shell/stylebackground.h"

namespace {

constexpr int kCheckCommand = 3005;
constexpr int kCheckName = 3006;

QString summaryOf(const QString &dataFile, qsizetype findings)
{
    if (findings == 0)
        return QStringLiteral("No faults were found in %1.").arg(dataFile);
    // The name and the noun are filled in by one call, so a percent sign and digit in a file name
    // are not taken for a placeholder.
    return QStringLiteral("%1 %2 in %3:")
        .arg(findings)
        .arg(findings == 1 ? QStringLiteral("finding") : QStringLiteral("findings"), dataFile);
}

} // namespace

CDataFileCheckDlg::CDataFileCheckDlg(const QString &dataFile, const QStringList &findings,
                                     QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dataFileCheck"));
    setWindowTitle(LoadText(kCheckName));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    PaintStyleBackground(this);

    auto *summary = new QLabel(summaryOf(dataFile, findings.size()));
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("findings"));
    list->addItems(findings);
    // With no findings the summary says it all, and the dialog opens smaller.
    list->setVisible(!findings.isEmpty());
    auto *ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    StyleIconButton(ok, KitIcon::Ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    // The widgets above were made without a parent; this layout makes them children of the dialog,
    // which deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    resize(findings.isEmpty() ? QSize(420, 110) : QSize(640, 360));
}

void ConnectDataFileCheck(CMainFrame &frame)
{
    // With the frame as context the connection ends with it, so the captured reference cannot
    // outlive it.
    QObject::connect(&frame, &CMainFrame::fileCommandRequested, &frame, [&frame](int command) {
        if (command != kCheckCommand)
            return;
        QStringList findings;
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Restores the cursor even when the check throws.
            const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            // Keeps all the check's queries on one state of the file. It ends with the block, so
            // no transaction stays open while the user reads the findings.
            const ReadTransaction transaction;
            findings = CheckDataFile(SharedDb());
        }
        CDataFileCheckDlg dialog(App().currentDataFile, findings, &frame);
        dialog.exec();
    });
}
