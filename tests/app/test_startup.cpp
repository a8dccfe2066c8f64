/*
 * Checks which data file start-up opens and what it leaves behind in the setting, the process
 * values and the reports. A test puts a path in "NombreBase", or none, runs the start-up code on a
 * temporary folder that stands for the executable's, and compares the outcome with the file named
 * or with the default Ledgora.db. Settings outlive a test, so init() clears them first. main()
 * sets the organisation and application names, on which the places of the settings and of the user
 * data depend.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/datafile.h"
#include "app/startup.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "data/workspace.h"
#include "messageboxanswers.h"

namespace {

// Writes 200 lines of 15 bytes, 3000 in all, which is more than a SQLite header, so the content
// and not the length makes it unusable. A QVERIFY that fails here returns from this helper and not
// from the test that called it.
void writeTextFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("not a database\n").repeated(200));
}

// A file of another program, with a contacts table of its own.
void writeForeignFile(const QString &path)
{
    CppSQLite3DB other;
    other.open(path);
    other.execDML(QStringLiteral("CREATE TABLE contacts(id INTEGER PRIMARY KEY, email TEXT)"));
    other.execDML(QStringLiteral("INSERT INTO contacts VALUES (1, 'ann@example.org')"));
}

// Gives an empty array for an empty path, a missing file and a folder alike, so an empty result
// means there is nothing to compare.
QByteArray bytesOf(const QString &path)
{
    if (path.isEmpty())
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value as the settings file on disk holds it, not as the process caches it.
QString storedNombreBase()
{
    // The folder and file name here repeat the organisation and application names set in main()
    // and have to change with them.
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
    // Collects what start-up tells the user, in order, through the callback the tests pass in.
    QStringList m_reports;
};

void TestStartup::init()
{
    // Each data row gets a folder of its own: "a text file" gives "binatextfile/". Tests without
    // rows have no tag and share "bin/". The slash at the end is needed because file names are
    // appended directly.
    m_exeFolder =
        m_dir.filePath(QStringLiteral("bin%1/").arg(QTest::currentDataTag()).remove(u' '));
    QDir().mkpath(m_exeFolder);
    // Without this the path stored by the previous row would count as the named file of the next
    // one.
    Workspace::remove(QStringLiteral("NombreBase"));
    Workspace::remove(QStringLiteral("ApplicationLook"));
    App() = AppValues();
    m_reports.clear();
}

void TestStartup::cleanup()
{
    CloseDataFile();
}

void TestStartup::choiceOfTheDataFile_data()
{
    QTest::addColumn<QString>("named"); // what "NombreBase" holds before start-up
    // The two rows on other.db differ in this alone: 1 adds the tables, 2 refuses.
    QTest::addColumn<int>("answer");    // to the question about another program's file
    QTest::addColumn<bool>("namedOpens");
    QTest::addColumn<QString>("why"); // what the report says of the named file; empty: no report

    QTest::newRow("empty settings") << QString() << 1 << false << QString();
    QTest::newRow("deleted file")
        << QStringLiteral("gone.db") << 1 << false
        << QStringLiteral("\"%1\" was not found: it may be on a drive that is not plugged in, or "
                          "it was moved or deleted. Once it is back, open it with \"Open "
                          "existing data file\".");
    // The check compares the beginning of the report, so the first words are enough here.
    QTest::newRow("a folder, unreadable as a file")
        << QStringLiteral("folder") << 1 << false << QStringLiteral("\"%1\" was not found");
    QTest::newRow("a text file")
        << QStringLiteral("notes.txt") << 1 << false
        << QStringLiteral("\"%1\" cannot be opened.\n\nThe file is not a data file, or it is "
                          "damaged.");
    QTest::newRow("another program's file, refused")
        << QStringLiteral("other.db") << 2 << false
        << QStringLiteral("\"%1\" is another program's file; Ledgora's tables were not added to "
                          "it.");
    QTest::newRow("another program's file, accepted")
        << QStringLiteral("other.db") << 1 << true << QString();
}

void TestStartup::choiceOfTheDataFile()
{
    QFETCH(QString, named);
    QFETCH(int, answer);
    QFETCH(bool, namedOpens);
    QFETCH(QString, why);
    QString namedPath;
    if (!named.isEmpty()) {
        namedPath = m_exeFolder + named;
        if (named == QLatin1String("folder"))
            QDir().mkpath(namedPath);
        if (named.endsWith(QLatin1String(".txt")))
            writeTextFile(namedPath);
        if (named == QLatin1String("other.db"))
            writeForeignFile(namedPath);
        // For "gone.db" the setting is written though no file was made, which is the case of a
        // deleted file.
        Workspace::setValue(QStringLiteral("NombreBase"), namedPath);
    }
    // Taken before start-up, to show afterwards that a file passed over was not altered.
    const QByteArray namedBytes = bytesOf(namedPath);
    MessageBoxAnswers answers({answer});

    const Startup::StartupFile file = Startup::OpenStartupDataFile(
        m_exeFolder, [this](const QString &message) { m_reports << message; });

    const QString defaultPath = m_exeFolder + QStringLiteral("Ledgora.db");
    const QString expected = namedOpens ? namedPath : defaultPath;
    QCOMPARE(file.status, Startup::StartupFile::Opened);
    QCOMPARE(file.path, expected);
    QCOMPARE(App().currentDataFile, expected);
    // The setting follows the file that was opened, also on a fallback: after "gone.db" it holds
    // the path of Ledgora.db.
    QCOMPARE(storedNombreBase(), expected);
    QVERIFY(SharedDb().tableExists(QStringLiteral("DAILYINPUT")));
    QCOMPARE(m_reports.size(), why.isEmpty() ? 0 : 1);
    if (!why.isEmpty()) {
        const QString head = QStringLiteral("Ledgora opens \"%1\" in place of \"%2\".\n\n")
                                 .arg(defaultPath, namedPath);
        QVERIFY2(m_reports.first().startsWith(head + why.arg(namedPath)),
                 qPrintable(m_reports.first()));
    }
    // An accepted file of another program gains tables and so is left out, as are a missing file
    // and a folder, which have no bytes to compare.
    if (!namedOpens && !namedBytes.isEmpty())
        QCOMPARE(bytesOf(namedPath), namedBytes);
    // The text file has to be turned down without a question; asking makes sense just for a
    // readable database with foreign tables.
    const bool asked = named == QLatin1String("other.db");
    QCOMPARE(answers.asked().size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(answers.lastMessage(),
                 QStringLiteral("\"%1\" does not look like a Ledgora data file. Add Ledgora's "
                                "tables to it?")
                     .arg(namedPath));
}

void TestStartup::defaultThatCannotBeOpenedEndsStartUp()
{
    // No file is named here, so the default is the one candidate, and when it fails nothing is
    // left to fall back on.
    writeTextFile(m_exeFolder + QStringLiteral("Ledgora.db"));
    const Startup::StartupFile file = Startup::OpenStartupDataFile(
        m_exeFolder, [this](const QString &message) { m_reports << message; });
    QCOMPARE(file.status, Startup::StartupFile::None);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY(!SharedDb().isOpen());
    // A start that failed must not store the default's path.
    QCOMPARE(storedNombreBase(), QString());
    QCOMPARE(App().currentDataFile, QString());
}

void TestStartup::unwritableExecutableFolderUsesTheUserDataFolder()
{
    const QString path = Startup::DefaultDataFile(QStringLiteral("/nonexistent/ledgora/bin/"));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Ledgora.db"));
    QCOMPARE(QFileInfo(path).absolutePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The folder has to exist once the path is returned, as a database cannot be created in a
    // missing one.
    QVERIFY(QFileInfo(QFileInfo(path).absolutePath()).isDir());
}

void TestStartup::failedOpenKeepsTheSettingAndTheCurrentFile()
{
    const QString good = m_dir.filePath(QStringLiteral("good.db"));
    const QString bad = m_dir.filePath(QStringLiteral("bad.db"));
    writeTextFile(bad);
    // Opened first, so that there is a current file and a stored setting to keep.
    QVERIFY(OpenDataFile(good));

    QVERIFY_THROWS_EXCEPTION(CppSQLite3Exception, (void)OpenDataFile(bad));
    // The failed open has closed the good file's database, yet the current path still names it. A
    // path in currentDataFile is therefore no proof of an open database.
    QVERIFY(!SharedDb().isOpen());
    QCOMPARE(App().currentDataFile, good);
    QCOMPARE(storedNombreBase(), good);
}

void TestStartup::lookDefaultsToBlue()
{
    // With the setting removed by init() the look is 215. The second call must read the setting
    // again, giving 216.
    Startup::ReadProcessValues();
    QCOMPARE(App().applicationLook, 215);
    QVERIFY(App().executableFolder.endsWith(QDir::separator()));
    Workspace::setValue(QStringLiteral("ApplicationLook"), 216);
    Startup::ReadProcessValues();
    QCOMPARE(App().applicationLook, 216);
}

int main(int argc, char *argv[])
{
    // The names come before the first test because settings and standard paths are worked out from
    // them.
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LedgoraApp"));
    QCoreApplication::setApplicationName(QStringLiteral("Ledgora"));
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
