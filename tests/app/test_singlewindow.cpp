/*
 * Checks that a data file has one window at a time, using real child processes beside the test
 * process. The file's path reaches the desktop program through the "NombreBase" setting, which
 * init() writes before each test, and the command line tool as an argument. The test process can
 * play the first window by holding the file open itself, and cleanup() closes it so that the next
 * test begins with nothing held.
 */
#include <memory>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/datafile.h"
#include "app/windowraiser.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "data/workspace.h"

namespace {

// The desktop program on the data file "NombreBase" names, as a second process.
std::unique_ptr<QProcess> startProgram()
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits the rest of the environment; the offscreen platform spares it a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(LEDGORA_EXE), QStringList());
    return process;
}

} // namespace

// One window per data file, between real processes: a second start hands over to the window
// that has the file, a crashed window's lock is taken over, and ledgora-cli reads regardless.
class TestSingleWindow : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void secondStartRaisesTheFirstWindowAndEnds();
    void cliReadsAFileInUse();
    void lockOfAProgramThatCrashedIsTakenOver();

  private:
    QTemporaryDir m_dir;
    QString m_file;
};

void TestSingleWindow::init()
{
    App() = AppValues();
    m_file = m_dir.filePath(QStringLiteral("%1.db").arg(QTest::currentTestFunction()));
    Workspace::setValue(QStringLiteral("NombreBase"), m_file);
}

void TestSingleWindow::cleanup()
{
    CloseDataFile();
}

void TestSingleWindow::secondStartRaisesTheFirstWindowAndEnds()
{
    QCOMPARE(SwitchDataFile(m_file).status, SwitchOutcome::Opened);
    int raised = 0;
    CWindowRaiser raiser([&raised] { ++raised; });
    raiser.listenFor(m_file);

    const std::unique_ptr<QProcess> second = startProgram();
    // This wait keeps the test's own event loop running, so the raiser can react while the second
    // process is still alive. A blocking waitForFinished() would not.
    QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, 20000);

    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(raised, 1);
    QCOMPARE(App().currentDataFile, m_file);
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTS")), 0);
}

void TestSingleWindow::cliReadsAFileInUse()
{
    QCOMPARE(SwitchDataFile(m_file).status, SwitchOutcome::Opened);
    SharedDb().execDML(QStringLiteral("INSERT INTO DAILYINPUT (ID, DATE, ACCFROM, ACCTO, VALUE) "
                                      "VALUES (1, '2024-05-01 10:00', 1, 2, 12.5)"));
    QProcess cli;
    cli.start(QStringLiteral(LEDGORA_CLI),
              {QStringLiteral("list"), QStringLiteral("--db"), m_file});
    QVERIFY(cli.waitForFinished(20000));
    QCOMPARE(cli.exitCode(), 0);
    QVERIFY(cli.readAllStandardOutput().startsWith("1\t2024-05-01 10:00\t"));
}

void TestSingleWindow::lockOfAProgramThatCrashedIsTakenOver()
{
    // Creates the file, then lets go of it so that the child can take the lock.
    QCOMPARE(SwitchDataFile(m_file).status, SwitchOutcome::Opened);
    CloseDataFile();
    const std::unique_ptr<QProcess> first = startProgram();
    // The lock file is the sign that the child has got as far as taking the data file.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_file + QStringLiteral(".lock")), 20000);
    const SwitchOutcome whileItRuns = SwitchDataFile(m_file);
    QCOMPARE(whileItRuns.status, SwitchOutcome::Held);
    QVERIFY(!SharedDb().isOpen());

    // kill() leaves the program no chance to tidy up. The lock file must still be there
    // afterwards, or the last switch would prove nothing about a stale lock.
    first->kill();
    QVERIFY(first->waitForFinished(20000));
    QVERIFY(QFileInfo::exists(m_file + QStringLiteral(".lock")));

    QCOMPARE(SwitchDataFile(m_file).status, SwitchOutcome::Opened);
    QCOMPARE(App().currentDataFile, m_file);
}

QTEST_GUILESS_MAIN(TestSingleWindow)
#include "test_singlewindow.moc"
