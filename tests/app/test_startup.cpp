#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/datafile.h"
#include "app/startup.h"
#include "app/workspace.h"
#include "data/appvalues.h"
#include "data/database.h"

namespace {

void writeTextFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("not a database\n").repeated(200));
}

// The value as the settings file on disk holds it, not as the process caches it.
QString storedNombreBase()
{
    const QString file = QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
                             .filePath(QStringLiteral("LedgoraApp/Ledgora.conf"));
    return QSettings(file, QSettings::IniFormat)
        .value(QStringLiteral("Workspace/NombreBase"))
        .toString();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void choiceOfTheDataFile_data();
    void choiceOfTheDataFile();
    void defaultThatCannotBeOpenedEndsStartUp();
    void unwritableExecutableFolderUsesTheUserDataFolder();
    void failedOpenKeepsTheSettingAndTheCurrentFile();
    void lookDefaultsToBlue();

  private:
    QTemporaryDir m_dir;
    QString m_exeFolder;
    QStringList m_reports;
};

void TestStartup::init()
{
    m_exeFolder =
        m_dir.filePath(QStringLiteral("bin%1/").arg(QTest::currentDataTag()).remove(u' '));
    QDir().mkpath(m_exeFolder);
    Workspace::remove(QStringLiteral("NombreBase"));
    Workspace::remove(QStringLiteral("ApplicationLook"));
    App() = AppValues();
    m_reports.clear();
}

void TestStartup::cleanup()
{
    SharedDb().close();
}

void TestStartup::choiceOfTheDataFile_data()
{
    QTest::addColumn<QString>("named"); // what "NombreBase" holds before start-up
    QTest::addColumn<bool>("expectReport");

    QTest::newRow("empty settings") << QString() << false;
    QTest::newRow("deleted file") << QStringLiteral("gone.db") << false;
    QTest::newRow("a folder, unreadable as a file") << QStringLiteral("folder") << false;
    QTest::newRow("a text file") << QStringLiteral("notes.txt") << true;
}

void TestStartup::choiceOfTheDataFile()
{
    QFETCH(QString, named);
    QFETCH(bool, expectReport);
    QString namedPath;
    if (!named.isEmpty()) {
        namedPath = m_dir.filePath(named);
        if (named == QLatin1String("folder"))
            QDir().mkpath(namedPath);
        if (named.endsWith(QLatin1String(".txt")))
            writeTextFile(namedPath);
        Workspace::setValue(QStringLiteral("NombreBase"), namedPath);
    }

    const bool opened = Startup::OpenStartupDataFile(
        m_exeFolder, [this](const QString &message) { m_reports << message; });

    const QString expected = m_exeFolder + QStringLiteral("Ledgora.db");
    QVERIFY(opened);
    QCOMPARE(App().currentDataFile, expected);
    QCOMPARE(storedNombreBase(), expected);
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")), 7);
    QCOMPARE(m_reports.size(), expectReport ? 1 : 0);
    if (expectReport) {
        QVERIFY(m_reports.first().contains(namedPath));
        QVERIFY(
            m_reports.first().contains(QLatin1String("SQLITE_NOTADB[26]: file is not a database")));
        QCOMPARE(QFile(namedPath).size(), qint64(3000));
    }
}

void TestStartup::defaultThatCannotBeOpenedEndsStartUp()
{
    writeTextFile(m_exeFolder + QStringLiteral("Ledgora.db"));
    const bool opened = Startup::OpenStartupDataFile(
        m_exeFolder, [this](const QString &message) { m_reports << message; });
    QVERIFY(!opened);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY(!SharedDb().isOpen());
    QCOMPARE(storedNombreBase(), QString());
    QCOMPARE(App().currentDataFile, QString());
}

void TestStartup::unwritableExecutableFolderUsesTheUserDataFolder()
{
    const QString path = Startup::DefaultDataFile(QStringLiteral("/nonexistent/ledgora/bin/"));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Ledgora.db"));
    QCOMPARE(QFileInfo(path).absolutePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QVERIFY(QFileInfo(QFileInfo(path).absolutePath()).isDir());
}

void TestStartup::failedOpenKeepsTheSettingAndTheCurrentFile()
{
    const QString good = m_dir.filePath(QStringLiteral("good.db"));
    const QString bad = m_dir.filePath(QStringLiteral("bad.db"));
    writeTextFile(bad);
    OpenDataFile(good);

    QVERIFY_THROWS_EXCEPTION(CppSQLite3Exception, OpenDataFile(bad));
    QVERIFY(!SharedDb().isOpen());
    QCOMPARE(App().currentDataFile, good);
    QCOMPARE(storedNombreBase(), good);
}

void TestStartup::lookDefaultsToBlue()
{
    Startup::ReadProcessValues();
    QCOMPARE(App().applicationLook, 215);
    QVERIFY(App().executableFolder.endsWith(QDir::separator()));
    Workspace::setValue(QStringLiteral("ApplicationLook"), 216);
    Startup::ReadProcessValues();
    QCOMPARE(App().applicationLook, 216);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LedgoraApp"));
    QCoreApplication::setApplicationName(QStringLiteral("Ledgora"));
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
