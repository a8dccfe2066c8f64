/*
 * Checks how moments are turned into the text form "yyyy-MM-dd HH:mm" and back, how that text is
 * shortened for display, and how it serves as the bound of a range. Display depends on the current
 * day, so those tests fix the clock first and cleanup() releases it. The daylight saving test also
 * changes the time zone of the whole process and has to put it back.
 */
#include <ctime>

#include <QScopeGuard>
#include <QTest>

#include "data/clock.h"
#include "data/datetimetext.h"

class TestDateTimeText : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls this after each data row, also when a check has failed and left the test
    // early, so a moment fixed by one test does not reach the next.
    void cleanup() { Clock::setFixedNow(QDateTime()); }
    void formatThenParseRoundTrips();
    void parse_data();
    void parse();
    void parseAcrossDaylightSavingChanges_data();
    void parseAcrossDaylightSavingChanges();
    void shortText_data();
    void shortText();
    void boundText_data();
    void boundText();
    void rangeTest_data();
    void rangeTest();
};

// The text has no seconds: 14:05:59 is cut to 14:05, not rounded to 14:06, and parsing gives back
// second 0.
void TestDateTimeText::formatThenParseRoundTrips()
{
    const QDateTime moment(QDate(2009, 3, 7), QTime(14, 5, 59));
    QCOMPARE(FormatDateTimeText(moment), QStringLiteral("2009-03-07 14:05"));
    QCOMPARE(ParseDateTimeText(QStringLiteral("2009-03-07 14:05")),
             std::optional(QDateTime(QDate(2009, 3, 7), QTime(14, 5))));
}

void TestDateTimeText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // 2024 is a leap year, so 29 February exists; the same day in 2023 is refused further down.
    QTest::newRow("valid") << "2024-02-29 23:59" << true;
    // Only the first 16 characters count, while the 15 of "2024-02-29 23:5" are too few.
    QTest::newRow("trailing seconds ignored") << "2024-02-29 23:59:30" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("too short") << "2024-02-29 23:5" << false;
    // The open bounds mark a range without a limit and are no moments, so parsing has to refuse
    // them.
    QTest::newRow("open lower bound") << kOpenLowerBound << false;
    QTest::newRow("open upper bound") << kOpenUpperBound << false;
    QTest::newRow("year before 1900") << "1899-12-31 10:00" << false;
    QTest::newRow("month 13") << "2024-13-01 10:00" << false;
    QTest::newRow("no such day") << "2023-02-29 10:00" << false;
    QTest::newRow("hour 24") << "2024-01-01 24:00" << false;
    QTest::newRow("minute 60") << "2024-01-01 10:60" << false;
    QTest::newRow("letter in a number") << "2024-0a-01 10:00" << false;
    // The month field holds "-1", which a general number parser would accept as a negative number;
    // only digits may pass.
    QTest::newRow("sign in a number") << "2024--1-01 10:00" << false;
    QTest::newRow("other separators") << "2024/01/01T10:00" << false;
}

void TestDateTimeText::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto moment = ParseDateTimeText(text);
    QCOMPARE(moment.has_value(), valid);
    // For refused text there is nothing to look into; an accepted one must also hold a valid
    // QDateTime.
    if (moment)
        QVERIFY(moment->isValid());
}

void TestDateTimeText::parseAcrossDaylightSavingChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("shortText");
    // Berlin: 2009-03-29 02:00 jumps to 03:00; 2009-10-25 03:00 goes back to 02:00.
    QTest::newRow("in the spring gap") << "2009-03-29 02:30"
                                       << "2009-03-29 03:30"
                                       << "02:30";
    // One minute before the jump the text still names an existing local time and comes back
    // unchanged.
    QTest::newRow("just before the gap") << "2009-03-29 01:59"
                                         << "2009-03-29 01:59"
                                         << "01:59";
    QTest::newRow("just after the gap") << "2009-03-29 03:00"
                                        << "2009-03-29 03:00"
                                        << "03:00";
    // 02:30 occurs twice that night and either reading formats the same. The short text keeps its
    // date because the clock is fixed to a day in March.
    QTest::newRow("repeated autumn hour") << "2009-10-25 02:30"
                                          << "2009-10-25 02:30"
                                          << "2009-10-25 02:30";
}

void TestDateTimeText::parseAcrossDaylightSavingChanges()
{
    QFETCH(QString, text);
    QFETCH(QString, moment);
    QFETCH(QString, shortText);
    const QByteArray savedZone = qgetenv("TZ");
    // qgetenv() returns an empty value both for an unset and for an empty variable, so the
    // difference is recorded apart for the restore.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read TZ again; changing the variable alone need not reach the local time
    // functions.
    tzset();
    // A failing QVERIFY or QCOMPARE returns from the function at once, so the zone is restored by
    // a guard and not by statements at the end.
    const auto restoreZone = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", savedZone);
        else
            qunsetenv("TZ");
        tzset();
    });
    // Set after the zone, as this QDateTime is in local time. It makes the spring rows "today".
    Clock::setFixedNow(QDateTime(QDate(2009, 3, 29), QTime(12, 0)));
    const auto parsed = ParseDateTimeText(text);
    QVERIFY(parsed);
    QCOMPARE(FormatDateTimeText(*parsed), moment);
    // The short text is cut from the given text, not from the parsed moment: "02:30" stays "02:30"
    // although the moment is 03:30.
    QCOMPARE(DateTimeShortText(text), shortText);
}

void TestDateTimeText::shortText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The clock stands at 00:10 on this day, so 08:30 is still to come; what counts is the
    // calendar date, not whether the moment has passed.
    QTest::newRow("today") << "2024-05-10 08:30"
                           << "08:30";
    QTest::newRow("today just before midnight") << "2024-05-10 23:59"
                                                << "23:59";
    // Less than 16 hours before the fixed clock, yet on another date, so the full text is shown.
    QTest::newRow("yesterday") << "2024-05-09 08:30"
                               << "2024-05-09 08:30";
    QTest::newRow("same day a year ago") << "2023-05-10 08:30"
                                         << "2023-05-10 08:30";
    // The date is today's, but hour 25 does not parse, and the text comes back as it was.
    QTest::newRow("invalid text") << "2024-05-10 25:00"
                                  << "2024-05-10 25:00";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDateTimeText::shortText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 10), QTime(0, 10)));
    QCOMPARE(DateTimeShortText(text), shown);
}

void TestDateTimeText::boundText_data()
{
    QTest::addColumn<std::optional<QDateTime>>("date");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("text");
    const QDateTime day(QDate(2008, 3, 1), QTime(9, 0));
    QTest::newRow("empty lower") << std::optional<QDateTime>() << true << "0000-00-00 00:00";
    // No real date, but as text it sorts after every date written in this form, just as the zeros
    // of the lower bound sort before them.
    QTest::newRow("empty upper") << std::optional<QDateTime>() << false << "9999-99-99 99:99";
    // An optional that holds an invalid QDateTime counts as empty, the same as one that holds
    // nothing.
    QTest::newRow("invalid upper") << std::optional(QDateTime()) << false << "9999-99-99 99:99";
    QTest::newRow("date lower") << std::optional(day) << true << "2008-03-01 09:00";
    QTest::newRow("date upper") << std::optional(day) << false << "2008-03-01 09:00";
}

void TestDateTimeText::boundText()
{
    QFETCH(std::optional<QDateTime>, date);
    QFETCH(bool, lower);
    QFETCH(QString, text);
    QCOMPARE(DateBoundText(date, lower), text);
}

void TestDateTimeText::rangeTest_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("inside");
    // The entry runs from 2008-03-01 09:00 to 2008-03-05 18:00.
    QTest::newRow("range holds the span") << "2008-03-01 00:00"
                                          << "2008-03-31 00:00" << true;
    // The entry overlaps the range from 2 March on, but the whole span has to lie inside.
    QTest::newRow("range starts after the start") << "2008-03-02 00:00"
                                                  << "2008-03-31 00:00" << false;
    QTest::newRow("range ends before the finish") << "2008-03-01 00:00"
                                                  << "2008-03-05 17:59" << false;
    // Both bounds are inclusive; the row above fails by a single minute at the finish.
    QTest::newRow("bounds equal the span") << "2008-03-01 09:00"
                                           << "2008-03-05 18:00" << true;
    QTest::newRow("open bounds") << kOpenLowerBound << kOpenUpperBound << true;
}

void TestDateTimeText::rangeTest()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, inside);
    // The finish of the entry is passed before its start.
    QCOMPARE(TextRangeTest(from, to, QStringLiteral("2008-03-05 18:00"),
                           QStringLiteral("2008-03-01 09:00")),
             inside);
}

QTEST_GUILESS_MAIN(TestDateTimeText)
#include "test_datetimetext.moc"
