// Reads every row of a 1,000,000-row DAILYINPUT through the connection layer (execQuery and
// by-name field reads) and through a plain loop over the SQLite C API on the same file.
//
//   bench_connection [FILE]   (the file is made when missing; default /tmp/ledgora-bench-rows.db)

#include <chrono>
#include <cstdio>
#include <functional>

#include <QFileInfo>
#include <QString>

#include <sqlite3.h>

#include "data/cppsqlite3.h"
#include "data/schema.h"

namespace {

// Compares the cost of two ways to read one table. The file is built when it is missing; then each
// reader in turn opens it, walks the whole of DAILYINPUT and adds its fields up into a Checksum,
// five times over. The sums give the reads a use and let main refuse the figures when the two
// readers saw different data. Opening, preparing and closing fall inside the timed part for both.
constexpr int kRows = 1000000;

void makeFile(const QString &path)
{
    CppSQLite3DB db;
    db.open(path);
    EnsureSchema(db);
    // One statement makes all the rows, since separate inserts would each commit on their own. The
    // columns follow from i alone, so a new file gets the same rows: i = 3 gives 2013-04-04 03:03,
    // accounts 4 and 22, type 3 and 0.03. arg() fills the lowest marker, %1, and so leaves %04d
    // and %02d to SQLite's printf.
    db.execDML(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO DAILYINPUT (ID, DATE, OPERID, ACCFROM, ACCTO, OPERTYPE, VALUE, "
            "CUR_EXCHANGE, "
            "CUR_COMISSION, OBSERVATIONS) SELECT i, printf('%04d-%02d-%02d %02d:%02d', 2010 + i % "
            "10, "
            "1 + i % 12, 1 + i % 28, i % 24, i % 60), 0, 1 + i % 60, 1 + (i * 7) % 60, i % 5, "
            "(i % 100000) / 100.0, 1.0, 0.0, CASE WHEN i % 3 = 0 THEN 'Groceries at the market' "
            "ELSE '' END FROM n")
            .arg(kRows));
}

// ints and textLength are exact, so main compares them; values, a sum of doubles, is gathered but
// not compared.
struct Checksum
{
    long long ints = 0;
    double values = 0;
    long long textLength = 0;
};

Checksum readThroughLayer(const QString &path)
{
    CppSQLite3DB db;
    db.open(path);
    Checksum sum;
    for (CppSQLite3Query q = db.execQuery(QStringLiteral("SELECT * FROM DAILYINPUT")); !q.eof();
         q.nextRow()) {
        sum.ints += q.getIntField("ID") + q.getIntField("OPERID") + q.getIntField("ACCFROM") +
                    q.getIntField("ACCTO") + q.getIntField("OPERTYPE");
        sum.values += q.getFloatField("VALUE") + q.getFloatField("CUR_EXCHANGE") +
                      q.getFloatField("CUR_COMISSION");
        sum.textLength += q.getStringField("DATE").size() + q.getStringField("OBSERVATIONS").size();
    }
    return sum;
}

// Both readers must count in QString units, because a length in UTF-8 bytes would differ for
// non-ASCII text. The copy is also needed as SQLite's buffer lasts only until the next step.
QString columnText(sqlite3_stmt *stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

Checksum readThroughCApi(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM DAILYINPUT", -1, &stmt, nullptr);
    Checksum sum;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // Columns go by their position in SELECT *, so a new column order in the table would break
        // this loop but not the by-name one.
        sum.ints += sqlite3_column_int(stmt, 0) + sqlite3_column_int(stmt, 2) +
                    sqlite3_column_int(stmt, 3) + sqlite3_column_int(stmt, 4) +
                    sqlite3_column_int(stmt, 5);
        sum.values += sqlite3_column_double(stmt, 6) + sqlite3_column_double(stmt, 7) +
                      sqlite3_column_double(stmt, 8);
        sum.textLength += columnText(stmt, 1).size() + columnText(stmt, 9).size();
    }
    // sqlite3_close refuses a connection that still has an open statement, so the statement goes
    // first.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return sum;
}

// Best of five runs, in milliseconds.
double bestMs(const std::function<Checksum()> &run, Checksum &result)
{
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Each run overwrites the result, so the sums of the last one remain. Taking the least
        // time leaves out a slow first run on a cold file cache.
        result = run();
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/ledgora-bench-rows.db");
    if (!QFileInfo::exists(path))
        makeFile(path);

    Checksum layer, plain;
    const double layerMs = bestMs([&] { return readThroughLayer(path); }, layer);
    const double plainMs = bestMs([&] { return readThroughCApi(path); }, plain);
    if (layer.ints != plain.ints || layer.textLength != plain.textLength) {
        std::fprintf(stderr, "the two loops read different data\n");
        return 1;
    }
    std::printf("rows read:              %d\n", kRows);
    std::printf("connection layer:       %8.1f ms\n", layerMs);
    std::printf("plain SQLite C API:     %8.1f ms\n", plainMs);
    std::printf("ratio layer / plain:    %8.2f\n", layerMs / plainMs);
    return 0;
}
