/*
 * Checks CSV reading and writing from single records up to whole files. Text is split by
 * ReadCsvRecords and built by CsvLine, and the two must undo each other for each separator tried.
 * Bytes first pass through the detection of encoding, separator and header. WriteCsvFile gets its
 * rows one at a time from a CsvRecords, a count with a function, and must replace a file whole or
 * leave the path as it was. The tree export is checked through the same CsvRecords form.
 */
#include <csignal>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "exchange/csv.h"
#include "exchange/csvfile.h"
#include "exchange/csvformat.h"
#include "exchange/textencoding.h"
#include "exchange/treecsv.h"

// Lets QTest carry the enum as a column of test data.
Q_DECLARE_METATYPE(TextEncoding)

class TestCsv : public QObject
{
    Q_OBJECT

  private slots:
    void readRecords_data();
    void readRecords();
    void lineNumbersAndUnclosedQuote();
    void writtenLine();
    void roundTrip_data();
    void roundTrip();
    void encoding_data();
    void encoding();
    void fileFormat_data();
    void fileFormat();
    void tabSeparator();
    void writtenFile();
    void failedWriteLeavesThePathAsItWas_data();
    void failedWriteLeavesThePathAsItWas();
    void treeRecords();
};

namespace {

QList<QStringList> Fields(const std::vector<CsvRecord> &records)
{
    QList<QStringList> fields;
    for (const CsvRecord &record : records)
        fields << record.fields;
    return fields;
}

// An unreadable file gives "(missing)" rather than empty bytes, so a missing file and an empty one
// differ in a comparison. The failed-write test uses the same word in its data.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Records "row <i>" and a long cell, enough for several of the writer's chunks.
CsvRecords NumberedRecords(qsizetype count)
{
    // Each record takes about 110 bytes, so 30000 of them come to more than 3 MB.
    return {count, [](qsizetype i) {
                return QStringList{QStringLiteral("row %1").arg(i), QString(100, u'x')};
            }};
}

// Files may grow to `bytes` while it lives; writes past it fail as on a full disk.
class FileSizeLimit
{
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write returns an error instead. The signal stays ignored after the limit is
        // lifted.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered. The hard one is kept as it was, since an ordinary
        // process could not raise it again in the destructor.
        const rlimit limited{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

  private:
    rlimit m_before{};
};

QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(FIXTURES "/") + QLatin1String(name));
    // QVERIFY cannot be used in a function that returns a value, so a missing fixture ends the
    // whole run here.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

} // namespace

void TestCsv::readRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::newRow("CR LF lines") << "a,b\r\nc,d\r\n"
                                 << QChar(u',') << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("LF, last line without end")
        << "a,b\nc" << QChar(u',') << QList<QStringList>{{"a", "b"}, {"c"}};
    QTest::newRow("CR alone") << "a\rb" << QChar(u',') << QList<QStringList>{{"a"}, {"b"}};
    // Inside quotes the separator and the line break belong to the field, and a doubled quote
    // stands for one.
    QTest::newRow("quoted separator, quote, line break")
        << "\"x,y\",\"say \"\"hi\"\"\",\"l1\r\nl2\"\r\nz" << QChar(u',')
        << QList<QStringList>{{"x,y", "say \"hi\"", "l1\r\nl2"}, {"z"}};
    // An empty line is kept as a record, so the caller decides what to do with it, for example
    // through IsBlankRecord. Empty text, in the last row below, gives no record at all.
    QTest::newRow("empty line is one empty field")
        << "a\r\n\r\nb" << QChar(u',') << QList<QStringList>{{"a"}, {""}, {"b"}};
    QTest::newRow("empty fields") << ",," << QChar(u',') << QList<QStringList>{{"", "", ""}};
    QTest::newRow("semicolon keeps commas")
        << "1,5;\"a;b\"" << QChar(u';') << QList<QStringList>{{"1,5", "a;b"}};
    QTest::newRow("tab") << "a\tb c" << QChar(u'\t') << QList<QStringList>{{"a", "b c"}};
    // A quote opens a quoted field only at the field's start; further in it is an ordinary
    // character.
    QTest::newRow("quote inside an unquoted field")
        << "5\" disk,x" << QChar(u',') << QList<QStringList>{{"5\" disk", "x"}};
    QTest::newRow("nothing") << "" << QChar(u',') << QList<QStringList>{};
}

void TestCsv::readRecords()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QList<QStringList>, records);
    QCOMPARE(Fields(ReadCsvRecords(text, separator)), records);
}

void TestCsv::lineNumbersAndUnclosedQuote()
{
    const auto records = ReadCsvRecords(u"h\r\n\"two\nlines\",x\n\ny\r\"open\nend", u',');
    QCOMPARE(records.size(), size_t(5));
    const QList<int> lines{records[0].line, records[1].line, records[2].line, records[3].line,
                           records[4].line};
    QCOMPARE(lines, (QList<int>{1, 2, 4, 5, 6}));
    QVERIFY(IsBlankRecord(records[2]));
    QVERIFY(!records[3].unclosedQuote);
    QVERIFY(records[4].unclosedQuote);
    QCOMPARE(records[4].fields, QStringList{"open\nend"});
    // The third argument stops the reading after that many records.
    QCOMPARE(ReadCsvRecords(u"a\nb\nc", u',', 2).size(), size_t(2));
}

void TestCsv::writtenLine()
{
    // Quotes are added only around a separator, a quote or a line break. Spaces at the ends of a
    // field stay unquoted, and the line ends in CR LF.
    QCOMPARE(CsvLine({"a", "b,c", "d\"e", "f\ng", " h "}),
             QStringLiteral("a,\"b,c\",\"d\"\"e\",\"f\ng\", h \r\n"));
    QCOMPARE(CsvLine({"1,5", "x;y"}, u';'), QStringLiteral("1,5;\"x;y\"\r\n"));
}

void TestCsv::roundTrip_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(u',');
    QTest::newRow("semicolon") << QChar(u';');
    QTest::newRow("tab") << QChar(u'\t');
}

void TestCsv::roundTrip()
{
    QFETCH(QChar, separator);
    // The rows hold what could be lost on the way: all three separators, each kind of line break,
    // outer spaces and a row with a single empty field, which must not vanish.
    const QList<QStringList> rows{
        {"", " leading and trailing ", "comma, inside", "semi;colon", "tab\there"},
        {"\"quoted\"", "a \"\" b", "line\nbreak", "cr lf\r\ninside", "cr\ralone"},
        {QStringLiteral("€ ü 東京"), "=1+2", "\"", ",", ""},
        {""},
    };
    QString text;
    for (const QStringList &row : rows)
        text += CsvLine(row, separator);
    QCOMPARE(Fields(ReadCsvRecords(text, separator)), rows);
}

void TestCsv::encoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBFK\xC3\xA4se") << TextEncoding::Utf8 << QStringLiteral("Käse");
    QTest::newRow("UTF-8 without BOM")
        << QByteArray("K\xC3\xA4se") << TextEncoding::Utf8 << QStringLiteral("Käse");
    // Plain ASCII reads the same in both encodings and is reported as UTF-8.
    QTest::newRow("ASCII") << QByteArray("plain") << TextEncoding::Utf8 << QStringLiteral("plain");
    // E4 followed by a plain letter is not valid UTF-8, which is what selects Windows-1252. Byte
    // 81 has no character there and must come through as U+0081 instead of being dropped.
    QTest::newRow("Windows-1252") << QByteArray("K\xE4se \x80\x96\x9F\x81")
                                  << TextEncoding::Windows1252 << QStringLiteral("Käse €–Ÿ\u0081");
}

void TestCsv::encoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    QCOMPARE(DetectTextEncoding(bytes), encoding);
    QCOMPARE(DecodeText(bytes, encoding), text);
}

void TestCsv::fileFormat_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("header");
    QTest::newRow("semicolons in Windows-1252")
        << "semicolon-windows1252.csv" << TextEncoding::Windows1252 << QChar(u';') << true;
    QTest::newRow("debit and credit")
        << "debit-credit.csv" << TextEncoding::Utf8 << QChar(u',') << true;
    QTest::newRow("BOM and quoted fields")
        << "quoted-bom.csv" << TextEncoding::Utf8 << QChar(u',') << true;
    QTest::newRow("no header") << "ambiguous-dates.csv" << TextEncoding::Utf8 << QChar(u',')
                               << false;
}

void TestCsv::fileFormat()
{
    QFETCH(QString, fixture);
    QFETCH(TextEncoding, encoding);
    QFETCH(QChar, separator);
    QFETCH(bool, header);
    const CsvFileFormat format = DetectCsvFileFormat(Fixture(fixture.toLatin1().constData()));
    QCOMPARE(format.encoding, encoding);
    QCOMPARE(format.separator, separator);
    QCOMPARE(format.header, header);
}

void TestCsv::tabSeparator()
{
    // The tabs cut both lines into three fields, so the decimal comma in 2,5 must not win.
    QCOMPARE(DetectSeparator(u"a\tb\tc\n1\t2,5\t3"), QChar(u'\t'));
}

void TestCsv::writtenFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    const QList<QStringList> rows{
        {"Date", "Value"}, {QStringLiteral("€ ü"), "1,234.50"}, {"line\nbreak", "\"q\""}};
    QString error;
    QVERIFY(WriteCsvFile(path, {rows.size(), [&rows](qsizetype i) { return rows[i]; }}, &error));
    const QByteArray bytes = ReadAll(path);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // Two characters are cut because the file ends in CR LF. Without that ending the cut would
    // take the closing quotes of the last field and the rows would differ.
    QCOMPARE(Fields(ReadCsvRecords(QString::fromUtf8(bytes).chopped(2), u',')), rows);

    // Past one chunk; an existing file is replaced whole.
    QVERIFY(WriteCsvFile(path, NumberedRecords(30000), &error));
    const std::vector<CsvRecord> read = ReadCsvRecords(QString::fromUtf8(ReadAll(path)), u',');
    QCOMPARE(read.size(), size_t(30000));
    QCOMPARE(read[29999].fields.first(), QStringLiteral("row 29999"));
    // A helper file used while writing must be gone after both writes.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"out.csv"});
}

void TestCsv::failedWriteLeavesThePathAsItWas_data()
{
    QTest::addColumn<QString>("name");
    // "fullDisk" puts a size limit on the write, and "before" is what ReadAll finds at the path
    // beforehand and must find again afterwards.
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("folder missing") << "missing/out.csv" << false << QByteArray("(missing)");
    QTest::newRow("disk full, no file before") << "out.csv" << true << QByteArray("(missing)");
    QTest::newRow("disk full, old file kept") << "out.csv" << true << QByteArray("old\r\n");
}

void TestCsv::failedWriteLeavesThePathAsItWas()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(QByteArray, before);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (before != "(missing)") {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    QString error;
    bool written = true;
    {
        // 64 KB lets the write begin and stops it long before the 3 MB are through. The block ends
        // the limit before the checks run.
        const FileSizeLimit limit(fullDisk ? 64 * 1024 : RLIM_INFINITY);
        written = WriteCsvFile(path, NumberedRecords(30000), &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(ReadAll(path), before);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files);
    // No part of the new file may stay in the folder, under any name.
    QCOMPARE(left, before == "(missing)" ? QStringList() : QStringList{"out.csv"});
}

void TestCsv::treeRecords()
{
    // The first number is the depth, and it picks the label column: "Cash, petty" at depth 3 goes
    // to Label 3, with Label 1 and Label 2 left empty. There are as many label columns as the
    // deepest item needs.
    const std::vector<TreeCsvItem> items{{1, "Total", "-1,139.50"},
                                         {2, "Assets", "-1,180.50"},
                                         {3, "Cash, petty", "-1,174.50"},
                                         {2, "Salary", "100.00"}};
    const std::vector<QStringList> expected{
        {"depth", "Label 1", "Label 2", "Label 3", "Amount"},
        {"1", "Total", "", "", "-1,139.50"},
        {"2", "", "Assets", "", "-1,180.50"},
        {"3", "", "", "Cash, petty", "-1,174.50"},
        {"2", "", "Salary", "", "100.00"},
    };
    // Record 0 is the header and count includes it, so four items give five records.
    const auto all = [](const CsvRecords &records) {
        std::vector<QStringList> made;
        for (qsizetype row = 0; row < records.count; ++row)
            made.push_back(records.record(row));
        return made;
    };
    QCOMPARE(all(TreeCsvRecords(items, "Label", "Amount")), expected);
    // A tree without items still gives a header, with one label column.
    QCOMPARE(all(TreeCsvRecords({}, "Label", "Amount")),
             (std::vector<QStringList>{{"depth", "Label 1", "Amount"}}));
}

QTEST_GUILESS_MAIN(TestCsv)
#include "test_csv.moc"
