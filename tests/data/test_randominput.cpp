#include <cmath>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "data/amounttext.h"
#include "data/database.h"
#include "data/datetimetext.h"
#include "data/formatamount.h"
#include "data/pathlist.h"
#include "data/schema.h"
#include "exchange/datafilecheck.h"
#include "finance/accounttable.h"
#include "finance/dailyinputtable.h"
#include "testdatafile.h"

// The readers of texts and files on seeded random input: whatever comes in, they give an answer
// or a database error, never a crash (the sanitizer run watches for the rest). The seed is
// fixed so that a failure comes back; LEDGORA_SEED sets another.
class TestRandomInput : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void dateTexts();
    void amountTexts();
    void amountsRoundTrip();
    void damagedFilesFailCleanly();

  private:
    QString randomText(const QString &alphabet, int maxLength);

    QRandomGenerator m_random;
    quint32 m_seed = 0;
};

void TestRandomInput::init()
{
    m_seed = qEnvironmentVariableIsSet("LEDGORA_SEED")
                 ? quint32(qEnvironmentVariableIntValue("LEDGORA_SEED"))
                 : 20240510u;
    m_random.seed(m_seed);
    qInfo("seed %u (LEDGORA_SEED)", m_seed);
}

QString TestRandomInput::randomText(const QString &alphabet, int maxLength)
{
    QString text;
    const int length = m_random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += alphabet.at(m_random.bounded(int(alphabet.size())));
    return text;
}

void TestRandomInput::dateTexts()
{
    const QString alphabet = QStringLiteral("0123456789-: \u0663x");
    for (int round = 0; round < 20000; ++round) {
        // A stored text with a few characters changed, cut short or lengthened.
        QString text = QStringLiteral("%1-%2-%3 %4:%5")
                           .arg(m_random.bounded(10000), 4, 10, QChar(u'0'))
                           .arg(m_random.bounded(14), 2, 10, QChar(u'0'))
                           .arg(m_random.bounded(33), 2, 10, QChar(u'0'))
                           .arg(m_random.bounded(25), 2, 10, QChar(u'0'))
                           .arg(m_random.bounded(61), 2, 10, QChar(u'0'));
        for (int changes = m_random.bounded(3); changes > 0; --changes)
            text[m_random.bounded(int(text.size()))] =
                alphabet.at(m_random.bounded(int(alphabet.size())));
        if (m_random.bounded(4) == 0)
            text = text.left(m_random.bounded(int(text.size()) + 1)) + randomText(alphabet, 3);
        const std::optional<QDateTime> parsed = ParseDateTimeText(text);
        if (!parsed)
            continue;
        const QByteArray where = text.toUtf8() + " (seed " + QByteArray::number(m_seed) + ")";
        QVERIFY2(parsed->isValid() && parsed->date().year() >= 1900, where);
        // What it read is a moment that reads back as itself.
        QCOMPARE(ParseDateTimeText(FormatDateTimeText(*parsed)), parsed);
    }
    // A real moment written in the stored form reads as that moment.
    for (int round = 0; round < 20000; ++round) {
        const QDate date =
            QDate(1900 + m_random.bounded(8100), 1, 1).addDays(m_random.bounded(366));
        const QDateTime moment(date, QTime(m_random.bounded(24), m_random.bounded(60)));
        const QString stored = FormatDateTimeText(moment);
        QVERIFY2(ParseDateTimeText(stored) == moment, stored.toUtf8());
    }
}

// Whatever is typed, an accepted text has a finite value, and a refused one stays refused
// however it goes on (the field's validator relies on it).
void TestRandomInput::amountTexts()
{
    const QString alphabet = QStringLiteral("0123456789-.,' a\u00A0\u202F\u0663");
    const QList<AmountTextRules> rules{{2, true, u'.', u','},
                                       {0, false, u',', u'.'},
                                       {5, true, u',', QChar(0x202F)},
                                       {2, true, u'.', u' '}};
    for (int round = 0; round < 20000; ++round) {
        const AmountTextRules &rule = rules[m_random.bounded(int(rules.size()))];
        const QString text = randomText(alphabet, 12);
        const QByteArray where = text.toUtf8() + " (seed " + QByteArray::number(m_seed) + ")";
        if (IsAmountText(text, rule)) {
            QVERIFY2(std::isfinite(AmountTextValue(text, rule)), where);
            continue;
        }
        QVERIFY2(!IsAmountText(text + alphabet.at(m_random.bounded(int(alphabet.size()))), rule),
                 where);
    }
}

// An amount shown by FormatAmount is one the field accepts, and reads back as the amount.
void TestRandomInput::amountsRoundTrip()
{
    const QList<AmountTextRules> rules{
        {2, true, u'.', u','}, {0, true, u',', u'.'}, {5, true, u',', QChar(0x202F)}};
    for (int round = 0; round < 20000; ++round) {
        const AmountTextRules &rule = rules[m_random.bounded(int(rules.size()))];
        const double magnitude = std::pow(10.0, m_random.bounded(13)) * m_random.generateDouble();
        const double value = m_random.bounded(2) ? -magnitude : magnitude;
        const QString shown =
            FormatAmount(value, rule.decimals, rule.decimalSeparator, rule.thousandsSeparator);
        const QByteArray where = shown.toUtf8() + " (seed " + QByteArray::number(m_seed) + ")";
        QVERIFY2(IsAmountText(shown, rule), where);
        // Within half a unit of the last place shown (a tiny negative shows as "-0").
        const double read = AmountTextValue(shown, rule);
        const double halfUnit = 0.5 * std::pow(10.0, -rule.decimals);
        QVERIFY2(std::abs(read - value) <= halfUnit * (1 + 1e-9) + std::abs(value) * 1e-15, where);
    }
}

// Small data files with bytes changed, pages wiped or the end cut off: opening, the schema
// upgrade, the readers and the check end in an answer or a database error, and no transaction
// stays open.
void TestRandomInput::damagedFilesFailCleanly()
{
    QByteArray original;
    {
        TestDataFile file;
        file.exec(
            {"INSERT INTO CURRENCIES (ID, DESCRIPTION, REFERENCE, VALUE) VALUES "
             "(1, 'Euro', 0, 1), (2, 'Dollar', 1, 0.9)",
             "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES "
             "(1, 0, 2, 'Bank', 1), (2, 1, 2, 'Savings', 2), (3, 0, 4, 'Food', 1)",
             "INSERT INTO DAILYINPUT (ID, DATE, OPERTYPE, ACCFROM, ACCTO, VALUE, "
             "OBSERVATIONS) VALUES (1, '2009-03-05 10:00', 0, 1, 3, 12.5, 'bread'), "
             "(2, '2009-03-06 10:00', 4, 2, 0, 100, 'start')",
             "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (1, 0, 'Work', 1)"});
        SharedDb().close();
        QFile stored(file.path());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        original = stored.readAll();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.db"));
    for (int round = 0; round < 1000; ++round) {
        QByteArray bytes = original;
        switch (m_random.bounded(3)) {
        case 0:
            for (int changes = 1 + m_random.bounded(16); changes > 0; --changes)
                bytes[m_random.bounded(int(bytes.size()))] = char(m_random.bounded(256));
            break;
        case 1: {
            const int page = m_random.bounded(int(bytes.size() / 4096));
            bytes.replace(page * 4096, 4096, QByteArray(4096, char(m_random.bounded(256))));
            break;
        }
        default:
            bytes.truncate(m_random.bounded(int(bytes.size())));
        }
        QFile::remove(path);
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
        damaged.close();
        try {
            SharedDb().open(path);
            EnsureSchema();
            AccountTable accounts;
            accounts.Load();
            DailyInputTable rows;
            rows.Load();
            LoadPathList(QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"));
            CheckDataFile(SharedDb());
        } catch (const CppSQLite3Exception &) {
        }
        QVERIFY2(!SharedDb().inTransaction(), QByteArray::number(round).constData());
        SharedDb().takeLeftOutRows();
        SharedDb().close();
    }
}

QTEST_GUILESS_MAIN(TestRandomInput)
#include "test_randominput.moc"
