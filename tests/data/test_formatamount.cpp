/*
 * Checks that amounts are written with the requested number of decimals, with digits grouped in
 * threes and with the separators that are passed in or taken from the application values. Two
 * tests change state of the whole process, the application values and the C locale, and restore it
 * before they compare.
 */
#include <clocale>

#include <QTest>

#include "data/appvalues.h"
#include "data/formatamount.h"

class TestFormatAmount : public QObject
{
    Q_OBJECT

  private slots:
    void separators_data();
    void separators();
    void usesTheUserSeparators();
    void ignoresTheNumericLocale();
};

void TestFormatAmount::separators_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("decimalSeparator");
    QTest::addColumn<QChar>("thousandsSeparator");
    QTest::addColumn<QString>("text");
    const QChar comma = u',';
    const QChar point = u'.';
    // Five decimals are asked for and the value has three, so zeros fill the rest: 891 becomes
    // 89100.
    QTest::newRow("comma: grouped millions")
        << 1234567.891 << 5 << comma << point << "1.234.567,89100";
    QTest::newRow("point: grouped millions")
        << 1234567.891 << 5 << point << comma << "1,234,567.89100";
    QTest::newRow("comma: negative half") << -0.5 << 2 << comma << point << "-0,50";
    QTest::newRow("point: negative half") << -0.5 << 2 << point << comma << "-0.50";
    // The sign comes from the value before rounding, so a result of only zeros still shows a
    // minus.
    QTest::newRow("sign before rounding") << -0.000001 << 5 << comma << point << "-0,00000";
    // Rounding turns three digits into four, so grouping has to work on the rounded digits;
    // grouping 999 first would lose the separator.
    QTest::newRow("comma: rounds up to a thousand") << 999.5 << 0 << comma << point << "1.000";
    QTest::newRow("point: rounds up to a thousand") << 999.5 << 0 << point << comma << "1,000";
    QTest::newRow("three digits, no group") << 999.0 << 0 << point << comma << "999";
    QTest::newRow("six digits, one group") << 123456.0 << 2 << point << comma << "123,456.00";
    // The minus is not counted as a digit: seven digits give two separators.
    QTest::newRow("seven digits, two groups") << -1000000.0 << 0 << point << comma << "-1,000,000";
    QTest::newRow("zero") << 0.0 << 2 << comma << point << "0,00";
    QTest::newRow("rounds at the last decimal") << 1234.5678 << 2 << point << comma << "1,234.57";
    QTest::newRow("seven decimals") << 0.1234567 << 7 << comma << point << "0,1234567";
    QTest::newRow("narrow no-break space groups")
        << 12345.6 << 1 << comma << QChar(0x202F) << QStringLiteral("12\u202F345,6");
}

void TestFormatAmount::separators()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QChar, decimalSeparator);
    QFETCH(QChar, thousandsSeparator);
    QFETCH(QString, text);
    QCOMPARE(FormatAmount(value, decimals, decimalSeparator, thousandsSeparator), text);
}

void TestFormatAmount::usesTheUserSeparators()
{
    const AppValues saved = App();
    App().decimalSeparator = u',';
    App().thousandsSeparator = u'.';
    const QString text = FormatAmount(1234.5, 2);
    // Restored before QCOMPARE, because a failing comparison returns at once and would leave the
    // changed separators to later tests.
    App() = saved;
    QCOMPARE(text, QStringLiteral("1.234,50"));
}

void TestFormatAmount::ignoresTheNumericLocale()
{
    // setlocale() returns a pointer into its own storage, which the next call may overwrite;
    // QByteArray keeps a copy.
    const QByteArray saved = std::setlocale(LC_NUMERIC, nullptr);
    // A null result means that the locale was not changed, so skipping here leaves nothing to
    // restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no German locale installed");
    // The German locale writes a decimal comma, which would show up here if the number were
    // formatted through the C locale.
    const QString text = FormatAmount(1234.5, 2, u'.', u',');
    std::setlocale(LC_NUMERIC, saved.constData());
    QCOMPARE(text, QStringLiteral("1,234.50"));
}

QTEST_GUILESS_MAIN(TestFormatAmount)
#include "test_formatamount.moc"
