#include <QTest>
#include <QTimer>

#include "app/ledgoraapp.h"
#include "data/database.h"
#include "messageboxanswers.h"
#include "testdatafile.h"

// A database error raised while an event is handled is shown to the user, and the program's
// event loop goes on.
class TestLedgoraApp : public QObject
{
    Q_OBJECT

  private slots:
    void databaseErrorInAnEventIsShownAndTheLoopGoesOn()
    {
        TestDataFile file;
        MessageBoxAnswers answers;
        bool laterEventRan = false;
        QTimer::singleShot(
            0, [] { SharedDb().execQuery(QStringLiteral("SELECT NAME FROM NOWHERE")); });
        QTimer::singleShot(10, [&] { laterEventRan = true; });
        QTRY_VERIFY(laterEventRan);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.lastMessage().startsWith(
            QStringLiteral("The data file could not do what was asked.")));
        QVERIFY(answers.lastMessage().endsWith(
            QStringLiteral("\n\nSQLITE_ERROR[1]: no such table: NOWHERE")));
        QCOMPARE(answers.asked().first().kind, 0);
    }
};

int main(int argc, char *argv[])
{
    CLedgoraApp app(argc, argv);
    TestLedgoraApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ledgoraapp.moc"
