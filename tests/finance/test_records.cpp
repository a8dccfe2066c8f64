/*
 * Checks that daily inputs, accounts and currencies come back from the data file as they were
 * written, with text kept exactly and amounts rounded to five decimals. Each kind goes through
 * insert, read, update and delete; inserting puts the new ID into the record, and the later calls
 * rely on it. Reading an ID that is not stored gives empty fields, not an error. The statement
 * functions take no connection, so each test holds a TestDataFile for as long as it calls them.
 */
#include <QTest>

#include "data/database.h"
#include "finance/accountstatements.h"
#include "finance/currencystatements.h"
#include "finance/dailyinputstatements.h"
#include "testdatafile.h"

Q_DECLARE_METATYPE(DailyInputRecord)

class TestRecords : public QObject
{
    Q_OBJECT

  private slots:
    void dailyInputRoundTrip_data();
    void dailyInputRoundTrip();
    void dailyInputIdsAndUpdate();
    void missingDailyInputReadsDefaults();
    void accountRoundTrip();
    void missingAccountReadsZeros();
    void accountPicture_data();
    void accountPicture();
    void currencyRoundTrip();
};

namespace {

// The numbers differ from field to field, so two columns swapped in the insert or the read would
// show up. ID and OPERID keep their defaults, since the insert assigns the ID.
DailyInputRecord sampleRecord(const QString &observations, double value)
{
    DailyInputRecord record;
    record.ACCFROM = 3;
    record.ACCTO = 7;
    record.OPERTYPE = 1;
    record.VALUE = value;
    record.CUR_EXCHANGE = 1.5;
    record.CUR_COMISSION = 0.25;
    record.OBSERVATIONS = observations;
    record.DATE = QStringLiteral("2009-03-05 07:04");
    return record;
}

} // namespace

void TestRecords::dailyInputRoundTrip_data()
{
    QTest::addColumn<QString>("observations");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");
    // Text that would end an SQL literal or start a new statement if it were pasted into the
    // command unescaped.
    QTest::newRow("quotes, semicolon, line break")
        << "O'Brien said \"pay\";\nDROP TABLE X; --" << 10.0 << 10.0;
    QTest::newRow("non-ASCII") << QStringLiteral("Café Größe 東京 €") << 1.5 << 1.5;
    // The sixth decimal is lost on the way: 1234.567891 is stored as 1234.56789. The two differ by
    // far more than the tolerance of QCOMPARE, so a value left unrounded would fail.
    QTest::newRow("six decimals round to five") << "" << 1234.567891 << 1234.56789;
    QTest::newRow("five decimals unchanged") << "" << 0.12345 << 0.12345;
    // Rounding works on the size of the number, so the negative value mirrors the positive one.
    QTest::newRow("negative six decimals") << "" << -1234.567891 << -1234.56789;
}

void TestRecords::dailyInputRoundTrip()
{
    QFETCH(QString, observations);
    QFETCH(double, value);
    QFETCH(double, stored);
    // Nothing below names this object again, but it provides the data file for the calls that
    // follow and has to outlive them.
    TestDataFile file;
    DailyInputRecord record = sampleRecord(observations, value);
    const int id = InsertDailyInput(record);

    DailyInputRecord read;
    read.ID = id;
    ReadDailyInput(id, read);
    QCOMPARE(read.OBSERVATIONS, observations);
    QCOMPARE(read.VALUE, stored);
    QCOMPARE(read.DATE, QStringLiteral("2009-03-05 07:04"));
    QCOMPARE(read.ACCFROM, 3);
    QCOMPARE(read.ACCTO, 7);
    QCOMPARE(read.OPERTYPE, 1);
    QCOMPARE(read.CUR_EXCHANGE, 1.5);
    QCOMPARE(read.CUR_COMISSION, 0.25);
}

void TestRecords::dailyInputIdsAndUpdate()
{
    TestDataFile file;
    DailyInputRecord first = sampleRecord(QString(), 1.0);
    QCOMPARE(InsertDailyInput(first), 1);
    QCOMPARE(first.ID, 1);
    // The insert fills in ID but leaves OPERID at 0; a caller that wants it set does so with an
    // update, as below.
    QCOMPARE(first.OPERID, 0);
    DailyInputRecord second = sampleRecord(QString(), 2.0);
    QCOMPARE(InsertDailyInput(second), 2);

    second.OPERID = second.ID;
    // Updates round as inserts do: 99.9999999 carries over to 100, and 2.0000049 falls back to 2
    // because the rest is under half of the fifth decimal.
    second.VALUE = 99.9999999;
    second.OBSERVATIONS = QStringLiteral("it's changed");
    second.ACCFROM = 8;
    second.ACCTO = 2;
    second.OPERTYPE = 4;
    second.CUR_EXCHANGE = 0.0;
    second.CUR_COMISSION = 2.0000049;
    second.DATE = QStringLiteral("2010-12-31 23:59");
    UpdateDailyInput(second);
    DailyInputRecord read;
    // The row is picked by the argument; the ID in this new record has not been set.
    ReadDailyInput(2, read);
    QCOMPARE(read.OPERID, 2);
    QCOMPARE(read.VALUE, 100.0);
    QCOMPARE(read.OBSERVATIONS, QStringLiteral("it's changed"));
    QCOMPARE(read.ACCFROM, 8);
    QCOMPARE(read.ACCTO, 2);
    QCOMPARE(read.OPERTYPE, 4);
    QCOMPARE(read.CUR_EXCHANGE, 0.0);
    QCOMPARE(read.CUR_COMISSION, 2.0);
    QCOMPARE(read.DATE, QStringLiteral("2010-12-31 23:59"));
    // Row 1 still has its own value, so the update touched only the row with the ID of the record.
    // The same record is reused, and its old contents are overwritten.
    ReadDailyInput(1, read);
    QCOMPARE(read.VALUE, 1.0);

    // Row 1 remains, so the next ID is 2 again: the ID of a deleted last row is handed out anew.
    // Anything that still refers to it would then point at the new row.
    DeleteDailyInput(2);
    QCOMPARE(NextTableId(QStringLiteral("DAILYINPUT")), 2);
}

void TestRecords::missingDailyInputReadsDefaults()
{
    TestDataFile file;
    // The record is filled beforehand so that values left over from it would be noticed. Reading a
    // missing row clears the fields but keeps the ID.
    DailyInputRecord record = sampleRecord(QStringLiteral("x"), 5.0);
    record.ID = 42;
    ReadDailyInput(42, record);
    QCOMPARE(record.ID, 42);
    QCOMPARE(record.VALUE, 0.0);
    QCOMPARE(record.ACCFROM, 0);
    QCOMPARE(record.OPERTYPE, 0);
    QVERIFY(record.OBSERVATIONS.isEmpty());
    QVERIFY(record.DATE.isEmpty());
}

void TestRecords::accountRoundTrip()
{
    TestDataFile file;
    CAccount top;
    top.DESCRIPTION = QStringLiteral("Owner's assets");
    top.ACCTYPE = 2;
    // No currency 4 is stored; the insert does not check the ID.
    top.ID_CUR = 4;
    top.SHORTCUT1 = 65;
    top.SHORTCUT2 = 2;
    top.OBSERVATIONS = QStringLiteral("line 1\nline 2 'quoted'");
    QCOMPARE(InsertAccount(top), 1);
    CAccount child;
    // Valid only after InsertAccount(top), which has put the new ID into the record.
    child.PARENT = top.ID;
    child.DESCRIPTION = QStringLiteral("Bank");
    QCOMPARE(InsertAccount(child), 2);

    CAccount read;
    // Unlike ReadDailyInput(), this read takes the ID from the record itself, so it has to be set
    // first.
    read.ID = 1;
    ReadAccount(read);
    QCOMPARE(read.DESCRIPTION, top.DESCRIPTION);
    QCOMPARE(read.OBSERVATIONS, top.OBSERVATIONS);
    QCOMPARE(read.ACCTYPE, 2);
    QCOMPARE(read.ID_CUR, 4);
    QCOMPARE(read.SHORTCUT1, 65);
    QCOMPARE(read.SHORTCUT2, 2);

    child.DESCRIPTION = QStringLiteral("Bank d'épargne");
    child.ACCTYPE = 4;
    UpdateAccount(child);
    const CppSQLite3Query row =
        SharedDb().execQuery(QStringLiteral("SELECT * FROM ACCOUNTS WHERE ID = 2"));
    const CAccount fromRow = ReadAccountRow(row);
    QCOMPARE(fromRow.PARENT, 1);
    QCOMPARE(fromRow.ACCTYPE, 4);
    // The path joins the names from the top account down with a backslash. Loading it after the
    // update gives the new name.
    QCOMPARE(LoadAccountPaths().text(2), QStringLiteral("Owner's assets\\Bank d'épargne"));

    DeleteAccount(2);
    QCOMPARE(NextTableId(QStringLiteral("ACCOUNTS")), 2);
}

void TestRecords::missingAccountReadsZeros()
{
    TestDataFile file;
    CAccount account;
    account.ID = 9;
    account.ACCTYPE = 3;
    account.PARENT = 4;
    account.DESCRIPTION = QStringLiteral("stale");
    ReadAccount(account);
    // The ID says which account was asked for and survives; the stale type, parent and description
    // do not.
    QCOMPARE(account.ID, 9);
    QCOMPARE(account.ACCTYPE, 0);
    QCOMPARE(account.PARENT, 0);
    QCOMPARE(account.ID_CUR, 0);
    QVERIFY(account.DESCRIPTION.isEmpty());
}

void TestRecords::accountPicture_data()
{
    QTest::addColumn<int>("accountType");
    QTest::addColumn<bool>("hasChildren");
    QTest::addColumn<int>("picture");
    QTest::newRow("cash") << 0 << false << 30;
    QTest::newRow("salary") << 1 << false << 28;
    QTest::newRow("bank") << 2 << false << 26;
    QTest::newRow("stock bank") << 3 << false << 38;
    QTest::newRow("expense") << 4 << false << 25;
    // Types without a picture of their own, known or not, give 0.
    QTest::newRow("calculated") << 5 << false << 0;
    QTest::newRow("unknown type") << 17 << false << 0;
    // Children take precedence over the type: type 4 alone gives 25, with children it gives 10.
    QTest::newRow("folder whatever the type") << 4 << true << 10;
}

void TestRecords::accountPicture()
{
    QFETCH(int, accountType);
    QFETCH(bool, hasChildren);
    QFETCH(int, picture);
    TestDataFile file;
    SharedDb().execDML(
        QStringLiteral("INSERT INTO ACCOUNTS (ID, ACCTYPE) VALUES (1, %1)").arg(accountType));
    const CppSQLite3Query row = SharedDb().execQuery(QStringLiteral("SELECT * FROM ACCOUNTS"));
    // The account object is a default one for each data row, so the type that decides the picture
    // comes from the query row and not from the object's fields.
    QCOMPARE(CAccount().itemPicture(hasChildren, row), picture);
}

void TestRecords::currencyRoundTrip()
{
    TestDataFile file;
    CCurrency currency;
    currency.CURTYPE = 2;
    currency.PREFIX = QStringLiteral("O'B");
    currency.DESCRIPTION = QStringLiteral("O'Brien & Söhne");
    // No currency 3 exists; the reference is stored without a check.
    currency.REFERENCE = 3;
    currency.VALUE = 1234.567891;
    currency.OBSERVATIONS = QStringLiteral("ticker\n'quoted'");
    QCOMPARE(InsertCurrency(currency), 1);

    CCurrency read = ReadCurrency(1);
    QCOMPARE(read.PREFIX, currency.PREFIX);
    QCOMPARE(read.DESCRIPTION, currency.DESCRIPTION);
    QCOMPARE(read.OBSERVATIONS, currency.OBSERVATIONS);
    QCOMPARE(read.CURTYPE, 2);
    QCOMPARE(read.REFERENCE, 3);
    QCOMPARE(read.VALUE, 1234.56789);

    // Rounded to five decimals on update too: 0.9000049 becomes 0.9.
    currency.VALUE = 0.9000049;
    currency.REFERENCE = 0;
    UpdateCurrency(currency);
    read = ReadCurrency(1);
    QCOMPARE(read.VALUE, 0.9);
    QCOMPARE(read.REFERENCE, 0);

    DeleteCurrency(1);
    // After the delete the read gives an empty currency with VALUE 0, so amounts multiplied by it
    // would come to 0.
    read = ReadCurrency(1);
    QCOMPARE(read.VALUE, 0.0);
    QVERIFY(read.DESCRIPTION.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
