#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

// A database error: SQLite's result code (or 1000 for this layer's own errors) and the message
// "NAME[code]: detail".
class CppSQLite3Exception : public std::exception
{
  public:
    static constexpr int kLayerError = 1000;

    CppSQLite3Exception(int code, const QString &detail);

    int errorCode() const { return m_code; }
    const QString &errorMessage() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    // SQLite's own name of a result code, "CPPSQLITE_ERROR" for 1000, else "UNKNOWN_ERROR".
    static QString errorCodeAsString(int code);

  private:
    int m_code;
    QString m_message;
    QByteArray m_utf8;
};

// A row cursor over a compiled SELECT. Assignment and copying move the statement: the source
// no longer owns it and reports "Null Virtual Machine pointer" on field access.
class CppSQLite3Query
{
  public:
    CppSQLite3Query() = default;
    CppSQLite3Query(sqlite3 *db, sqlite3_stmt *stmt, bool eof, bool ownsStatement = true);
    CppSQLite3Query(const CppSQLite3Query &other);
    CppSQLite3Query &operator=(const CppSQLite3Query &other);
    ~CppSQLite3Query();

    bool eof() const;
    void nextRow();
    void finalize();

    int numFields() const;
    QString fieldName(int index) const;
    // Index of the result column named exactly so. Names are resolved once per cursor; the
    // name after the previously read one is tried first, as rows are read in the same order.
    int fieldIndex(std::string_view name) const
    {
        if (m_nextResolved < m_resolved.size() && m_resolved[m_nextResolved].name == name) {
            const int index = m_resolved[m_nextResolved].index;
            m_nextResolved = m_nextResolved + 1 == m_resolved.size() ? 0 : m_nextResolved + 1;
            return index;
        }
        return resolveFieldIndex(name);
    }
    bool fieldIsNull(int index) const;

    // A 32-bit read of a value beyond 32 bits gives 0 and marks the row (see rowInRange), so
    // that a reader leaves the row out instead of folding the value onto another.
    int getIntField(int index, int nullValue = 0) const;
    int getIntField(std::string_view name, int nullValue = 0) const;
    qint64 getInt64Field(int index) const;
    qint64 getInt64Field(std::string_view name) const;
    // False once an integer read from the current row did not fit 32 bits; the column it was
    // read from is outOfRangeColumn(). Stepping to the next row clears it.
    bool rowInRange() const { return m_outOfRangeColumn < 0; }
    int outOfRangeColumn() const { return m_outOfRangeColumn; }
    double getFloatField(int index, double nullValue = 0.0) const;
    double getFloatField(std::string_view name, double nullValue = 0.0) const;
    QString getStringField(int index, const QString &nullValue = QString()) const;
    QString getStringField(std::string_view name, const QString &nullValue = QString()) const;
    // The column's value as the bytes the file holds, without decoding.
    QByteArray getBytesField(int index) const;

  private:
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameMap = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
    struct ResolvedName
    {
        std::string name;
        int index;
    };

    int resolveFieldIndex(std::string_view name) const;
    sqlite3_stmt *checkedStatement() const;
    void checkIndex(int index) const;
    void release();
    void takeFrom(const CppSQLite3Query &other);

    sqlite3 *m_db = nullptr;
    mutable sqlite3_stmt *m_stmt = nullptr;
    mutable bool m_eof = true;
    mutable bool m_owns = false;
    int m_columns = 0;
    mutable NameMap m_names; // filled on the first by-name read
    mutable std::vector<ResolvedName> m_resolved;
    mutable size_t m_nextResolved = 0;
    mutable int m_outOfRangeColumn = -1;
};

// A compiled statement with `?` parameters numbered from 1, bound as text, integer or double.
class CppSQLite3Statement
{
  public:
    CppSQLite3Statement() = default;
    CppSQLite3Statement(sqlite3 *db, sqlite3_stmt *stmt);
    CppSQLite3Statement(CppSQLite3Statement &&other) noexcept;
    CppSQLite3Statement &operator=(CppSQLite3Statement &&other) noexcept;
    CppSQLite3Statement(const CppSQLite3Statement &) = delete;
    CppSQLite3Statement &operator=(const CppSQLite3Statement &) = delete;
    ~CppSQLite3Statement();

    void bind(int param, const QString &value);
    void bind(int param, int value);
    void bind(int param, double value);
    void bindNull(int param);

    // Runs the statement, then resets it for the next bindings; returns the rows changed.
    int execDML();
    // Steps the statement; the cursor does not own it, so reset() before binding again.
    CppSQLite3Query execQuery();
    void reset();
    void finalize();

  private:
    sqlite3_stmt *checkedStatement() const;
    void check(int rc) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

// A connection to one SQLite file. Every operation on a closed connection fails with
// "Database not open".
class CppSQLite3DB
{
  public:
    static constexpr int kBusyTimeoutMs = 60000;
    enum class Access { ReadWrite, ReadOnly };

    CppSQLite3DB();
    CppSQLite3DB(const CppSQLite3DB &) = delete;
    CppSQLite3DB &operator=(const CppSQLite3DB &) = delete;
    ~CppSQLite3DB();

    // Opens the file of exactly this name: for reading and writing, creating it when missing,
    // or read-only, never creating or changing it.
    void open(const QString &path, Access access = Access::ReadWrite);
    // The same with the name's bytes as the file system has them, which need not be UTF-8.
    void open(const QByteArray &nativePath, Access access);
    // Replaces the open file by a copy of it in memory; writes then go to the copy only.
    void copyIntoMemory();
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // Whether the open file takes no change: the engine could open it for reading only, or its
    // folder may not be written.
    bool isReadOnly() const;
    // Writes a consistent copy of the open database to a new file `target` with SQLite's online
    // backup, all pages in one step; a failure removes what was written and throws.
    void backupTo(const QString &target);
    bool inTransaction() const;

    // While another connection holds the file locked, waits up to `timeoutMs`, calling
    // `stillWaiting` once when a wait has lasted `noticeAfterMs`. Replaces the busy timeout.
    void setBusyWait(int timeoutMs, std::function<void()> stillWaiting, int noticeAfterMs);

    // Rows that readers left out as data errors ("DAILYINPUT row 7: ..."), each once, in the
    // order met; taking them empties the list.
    void noteLeftOutRow(const QString &message);
    QStringList takeLeftOutRows();
    bool hasLeftOutRows() const { return !m_leftOutRows.isEmpty(); }

    bool tableExists(const QString &table);
    int execDML(const QString &sql);
    CppSQLite3Query execQuery(const QString &sql);
    CppSQLite3Statement compileStatement(const QString &sql);
    // The first column of the first row as an integer, 0 for NULL or no row.
    int execScalar(const QString &sql);

  private:
    struct BusyWait;

    sqlite3 *checkedDb() const;
    sqlite3_stmt *compile(const QString &sql);
    static int onBusy(void *wait, int attempt);

    sqlite3 *m_db = nullptr;
    std::unique_ptr<BusyWait> m_busyWait;
    QStringList m_leftOutRows;
    QSet<QString> m_leftOutSeen;
};
