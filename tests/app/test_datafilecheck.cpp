/*
 * Runs the data file check on files filled by SQL and compares what its dialog shows with what is
 * expected. runCheck starts the command on a new main frame and reads the dialog from a timer,
 * since the call does not return while the dialog is open. It hands back plain values, because the
 * dialog's widgets are not to be used after it closes. A further test checks the command's button
 * without running it.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/datafilecheckdlg.h"
#include "app/screentable.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "shell/mainframe.h"
#include "testdatafile.h"

// "Check data file" of the ribbon's Files panel, on the data file in use.
class TestDataFileCheck : public QObject
{
    Q_OBJECT

  private slots:
    void findingsAreListed_data();
    void findingsAreListed();
    void buttonOfTheFilesPanel();

  private:
    struct Shown
    {
        QString summary;
        QStringList findings;
        bool listVisible = false;
    };
    // Runs the command on a frame and reads the dialog it opens.
    static Shown runCheck();
};

TestDataFileCheck::Shown TestDataFileCheck::runCheck()
{
    CMainFrame frame(CreateScreen);
    ConnectDataFileCheck(frame);
    Shown shown;
    // The timer must be set before the command runs: it fires inside the dialog's own event loop,
    // which holds up runCommand until OK is clicked.
    QTimer::singleShot(0, [&shown] {
        auto *dialog = qobject_cast<CDataFileCheckDlg *>(QApplication::activeModalWidget());
        // Without the dialog the result stays empty, and the comparison of the summary fails
        // instead of a null pointer being used.
        if (!dialog)
            return;
        shown.summary = dialog->findChild<QLabel *>(QStringLiteral("summary"))->text();
        const auto *list = dialog->findChild<QListWidget *>(QStringLiteral("findings"));
        for (int row = 0; row < list->count(); ++row)
            shown.findings << list->item(row)->text();
        // Visibility has to be read before the click on OK, which closes the dialog and hides the
        // list.
        shown.listVisible = list->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    });
    frame.runCommand(3005);
    return shown;
}

void TestDataFileCheck::findingsAreListed_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("findings");
    // PATH stands for the file's path, known only when the test runs.
    QTest::newRow("clean") << QStringList{"INSERT INTO ACCOUNTS (ID, PARENT) VALUES (1, 0)"}
                           << "No faults were found in PATH." << QStringList();
    // Five rows give four findings, as the loop counts once. Account 1 names parent 7, which is
    // not inserted; accounts 2 and 3 name each other; 4294967297 is 2^32 + 1, too large for 32
    // bits; and the byte 80 alone is not valid UTF-8.
    QTest::newRow("faults")
        << QStringList{"INSERT INTO ACCOUNTS (ID, PARENT) VALUES (1, 7), (2, 3), (3, 2)",
                       "INSERT INTO NOTES (ID, NAME) VALUES (4294967297, 'x')",
                       "INSERT INTO NOTES (ID, NAME) VALUES (5, CAST(X'80' AS TEXT))"}
        << "4 findings in PATH:"
        << QStringList{"ACCOUNTS row 1: parent 7 is missing",
                       "ACCOUNTS rows 2, 3: their parents form a loop",
                       "NOTES row 4294967297: identifier out of range",
                       "NOTES row 5: NAME is not UTF-8 (read as Windows-1252)"};
}

void TestDataFileCheck::findingsAreListed()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, summary);
    QFETCH(QStringList, findings);
    TestDataFile file;
    // The rows must be in the file before the check reads it.
    file.exec(rows);
    const Shown shown = runCheck();
    QCOMPARE(shown.summary, summary.replace(QStringLiteral("PATH"), file.path()));
    QCOMPARE(shown.findings, findings);
    QCOMPARE(shown.listVisible, !findings.isEmpty());
    // The check must not leave a transaction open on the shared database.
    QVERIFY(!SharedDb().inTransaction());
}

void TestDataFileCheck::buttonOfTheFilesPanel()
{
    // Declared before the frame, the file is destroyed after it.
    TestDataFile file;
    CMainFrame frame(CreateScreen);
    const auto *button = frame.findChild<QToolButton *>(QStringLiteral("command3005"));
    // A missing button ends the test here, before the pointer is used.
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Check data file"));
    // Only the start of the tooltip is compared, so the wording after it may change freely.
    QVERIFY(button->toolTip().startsWith(QStringLiteral("<b>Check data file</b><br>Checks")));
}

QTEST_MAIN(TestDataFileCheck)
#include "test_datafilecheck.moc"
