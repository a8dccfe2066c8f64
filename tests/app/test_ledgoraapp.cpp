/*
 * Checks how the application object reports trouble that arises inside event handling: a database
 * error, and rows that cannot be read. Both tests queue their work with QTimer, so it runs from
 * the event loop and not from the test function. main() creates a CLedgoraApp instead of using
 * QTEST_MAIN, because that class is what the tests are about.
 */
#include <QTest>
#include <QTimer>

#include "app/ledgoraapp.h"
#include "data/database.h"
#include "finance/dailyinputtable.h"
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
        // Fires after the failing event. If the error ended the loop or the program, the flag
        // would stay false.
        QTimer::singleShot(10, [&] { laterEventRan = true; });
        QTRY_VERIFY(laterEventRan);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.lastMessage().startsWith(
            QStringLiteral("The data file could not do what was asked.")));
        QVERIFY(answers.lastMessage().endsWith(
            QStringLiteral("\n\nSQLITE_ERROR[1]: no such table: NOWHERE")));
        QCOMPARE(answers.asked().first().kind, 0);
    }

    void rowsLeftOutInAnEventAreShownOnce()
    {
        TestDataFile file;
        // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, a believable but wrong
        // identifier. Rows 4294967297 and 3 are therefore left out, and row 4 is the one kept.
        file.exec({"INSERT INTO DAILYINPUT (ID) VALUES (4294967297)",
                   "INSERT INTO DAILYINPUT (ID, ACCFROM) VALUES (3, -4294967297)",
                   "INSERT INTO DAILYINPUT (ID) VALUES (4)"});
        MessageBoxAnswers answers;
        int kept = 0;
        QTimer::singleShot(0, [&kept] {
            // Loading twice meets the same bad rows twice; the box must still appear once and name
            // each row once.
            for (int pass = 0; pass < 2; ++pass) {
                DailyInputTable table;
                table.Load();
                kept = int(table.records().size());
            }
        });
        QTRY_COMPARE(answers.asked().size(), 1);
        QCOMPARE(kept, 1);
        QCOMPARE(answers.lastMessage(),
                 QStringLiteral("These rows of the data file cannot be read and are left out:\n"
                                "DAILYINPUT row 3: ACCFROM out of range\n"
                                "DAILYINPUT row 4294967297: identifier out of range"));
        QVERIFY(!SharedDb().hasLeftOutRows());
    }
};

int main(int argc, char *argv[])
{
    CLedgoraApp app(argc, argv);
    TestLedgoraApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ledgoraapp.moc"
