/*
 * Wraps SQLite's C interface in a connection, a compiled statement and a row cursor, and turns
 * failing result codes into CppSQLite3Exception. SQL goes through the connection's compile, and a
 * query is stepped once before its cursor is returned, so a new cursor already stands on its first
 * row or at its end. Cursors find columns by index or cached name and decode text as it is read. A
 * cursor either owns its statement or borrows it from a CppSQLite3Statement, which must then
 * outlive it.
 */
#include "data/cppsqlite3.h"

#include <array>
#include <chrono>
#include <limits>

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "data/windows1252.h"

namespace {

constexpr auto kNullVm = "Null Virtual Machine pointer";
constexpr auto kBadIndex = "Invalid field index requested";
constexpr auto kBadName = "Invalid field name requested";
constexpr auto kNotOpen = "Database not open";

struct CodeName
{
    int code;
    const char *name;
};

// Holds primary result codes only; an extended code such as SQLITE_BUSY_SNAPSHOT is reported as
// UNKNOWN_ERROR.
constexpr std::array kCodeNames{
    CodeName{SQLITE_OK, "SQLITE_OK"},
    CodeName{SQLITE_ERROR, "SQLITE_ERROR"},
    CodeName{SQLITE_INTERNAL, "SQLITE_INTERNAL"},
    CodeName{SQLITE_PERM, "SQLITE_PERM"},
    CodeName{SQLITE_ABORT, "SQLITE_ABORT"},
    CodeName{SQLITE_BUSY, "SQLITE_BUSY"},
    CodeName{SQLITE_LOCKED, "SQLITE_LOCKED"},
    CodeName{SQLITE_NOMEM, "SQLITE_NOMEM"},
    CodeName{SQLITE_READONLY, "SQLITE_READONLY"},
    CodeName{SQLITE_INTERRUPT, "SQLITE_INTERRUPT"},
    CodeName{SQLITE_IOERR, "SQLITE_IOERR"},
    CodeName{SQLITE_CORRUPT, "SQLITE_CORRUPT"},
    CodeName{SQLITE_NOTFOUND, "SQLITE_NOTFOUND"},
    CodeName{SQLITE_FULL, "SQLITE_FULL"},
    CodeName{SQLITE_CANTOPEN, "SQLITE_CANTOPEN"},
    CodeName{SQLITE_PROTOCOL, "SQLITE_PROTOCOL"},
    CodeName{SQLITE_EMPTY, "SQLITE_EMPTY"},
    CodeName{SQLITE_SCHEMA, "SQLITE_SCHEMA"},
    CodeName{SQLITE_TOOBIG, "SQLITE_TOOBIG"},
    CodeName{SQLITE_CONSTRAINT, "SQLITE_CONSTRAINT"},
    CodeName{SQLITE_MISMATCH, "SQLITE_MISMATCH"},
    CodeName{SQLITE_MISUSE, "SQLITE_MISUSE"},
    CodeName{SQLITE_NOLFS, "SQLITE_NOLFS"},
    CodeName{SQLITE_AUTH, "SQLITE_AUTH"},
    CodeName{SQLITE_FORMAT, "SQLITE_FORMAT"},
    CodeName{SQLITE_RANGE, "SQLITE_RANGE"},
    CodeName{SQLITE_NOTADB, "SQLITE_NOTADB"},
    CodeName{SQLITE_NOTICE, "SQLITE_NOTICE"},
    CodeName{SQLITE_WARNING, "SQLITE_WARNING"},
    CodeName{SQLITE_ROW, "SQLITE_ROW"},
    CodeName{SQLITE_DONE, "SQLITE_DONE"},
    CodeName{CppSQLite3Exception::kLayerError, "CPPSQLITE_ERROR"},
};

// Combines all bytes and tests the high bit once at the end. The UTF-8 bytes C3 A9 combine to EB,
// which is not below 80 hex, so the text is not ASCII. Empty text counts as ASCII.
bool isAscii(const char *text, int bytes)
{
    unsigned char any = 0;
    for (int i = 0; i < bytes; ++i)
        any |= static_cast<unsigned char>(text[i]);
    return any < 0x80;
}

// Text is stored as UTF-8. Bytes that are not UTF-8 come from the older edition, which wrote
// Windows-1252; reading them so keeps the euro sign and the curly quotes, and saving the record
// again writes the same characters as UTF-8.
QString decodeText(const char *text, int bytes)
{
    // ASCII bytes mean the same in all three encodings, so this common case needs no validation.
    if (isAscii(text, bytes))
        return QString::fromLatin1(text, bytes);
    // Tested before Windows-1252, which would accept UTF-8 bytes as well and turn each accented
    // letter into two characters. A lone byte 80 hex fails here and is then read as the euro sign.
    if (QByteArrayView(text, bytes).isValidUtf8())
        return QString::fromUtf8(text, bytes);
    return FromWindows1252(QByteArrayView(text, bytes));
}

[[noreturn]] void throwLayerError(const char *detail)
{
    throw CppSQLite3Exception(CppSQLite3Exception::kLayerError, QString::fromLatin1(detail));
}

// Call it before anything else uses the connection, since sqlite3_errmsg describes the most recent
// call.
[[noreturn]] void throwEngineError(sqlite3 *db, int rc)
{
    const char *detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw CppSQLite3Exception(rc, QString::fromUtf8(detail));
}

// A new connection on `name` holding every page of `source`, copied in one step with SQLite's
// online backup. A failure closes it and throws the copy's own message when it has one, else
// the text of the code.
sqlite3 *copyDatabase(sqlite3 *source, const char *name, int flags)
{
    sqlite3 *copy = nullptr;
    // Even a failed open can hand back a connection, so the failure path below closes `copy` in
    // every case.
    int rc = sqlite3_open_v2(name, &copy, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
        if (backup) {
            // -1 asks for all remaining pages. Full success is SQLITE_DONE here, not SQLITE_OK.
            rc = sqlite3_backup_step(backup, -1);
            // Finishing releases the backup object, so it runs after a failed step too. Its code
            // counts only when the step reached the end; otherwise the step's own error is kept.
            const int finished = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finished : rc;
        } else {
            // A backup that cannot start leaves its error in the destination connection.
            rc = sqlite3_errcode(copy);
        }
    }
    if (rc == SQLITE_OK)
        return copy;
    const char *detail =
        copy && sqlite3_errcode(copy) == rc ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    // Built before the close, because the message text may belong to the connection being closed.
    const CppSQLite3Exception failure(rc, QString::fromUtf8(detail));
    sqlite3_close(copy);
    throw failure;
}

} // namespace

// Code 5 with the detail "database is locked" reads "SQLITE_BUSY[5]: database is locked". The
// detail is inserted last, so a percent marker inside it is not replaced. The UTF-8 form is stored
// because what() returns a pointer into it.
CppSQLite3Exception::CppSQLite3Exception(int code, const QString &detail)
    : m_code(code),
      m_message(QStringLiteral("%1[%2]: %3").arg(errorCodeAsString(code)).arg(code).arg(detail)),
      m_utf8(m_message.toUtf8())
{
}

QString CppSQLite3Exception::errorCodeAsString(int code)
{
    for (const auto &entry : kCodeNames) {
        if (entry.code == code)
            return QString::fromLatin1(entry.name);
    }
    return QStringLiteral("UNKNOWN_ERROR");
}

// ---- CppSQLite3Query ----------------------------------------------------------------------

CppSQLite3Query::CppSQLite3Query(sqlite3 *db, sqlite3_stmt *stmt, bool eof, bool ownsStatement)
    : m_db(db), m_stmt(stmt), m_eof(eof), m_owns(ownsStatement),
      m_columns(sqlite3_column_count(stmt))
{
}

// Takes the statement over from the source although it is const, which the mutable members allow.
// One owner remains, so the statement is finalized once.
CppSQLite3Query::CppSQLite3Query(const CppSQLite3Query &other)
{
    takeFrom(other);
}

CppSQLite3Query &CppSQLite3Query::operator=(const CppSQLite3Query &other)
{
    // Without this test, self-assignment would finalize the very statement it is about to take.
    if (this != &other) {
        release();
        takeFrom(other);
    }
    return *this;
}

CppSQLite3Query::~CppSQLite3Query()
{
    release();
}

void CppSQLite3Query::takeFrom(const CppSQLite3Query &other)
{
    m_db = other.m_db;
    m_stmt = other.m_stmt;
    m_eof = other.m_eof;
    m_owns = other.m_owns;
    m_columns = other.m_columns;
    // The caches are mutable, so these moves really empty the const source instead of copying.
    m_names = std::move(other.m_names);
    m_resolved = std::move(other.m_resolved);
    m_nextResolved = 0;
    m_outOfRangeColumn = other.m_outOfRangeColumn;
    // With a null statement the source fails every later field read, and its destructor has
    // nothing to finalize.
    other.m_stmt = nullptr;
    other.m_owns = false;
    other.m_eof = true;
    other.m_names.clear();
    other.m_resolved.clear();
}

// A borrowing cursor only forgets the pointer and leaves finalizing to the CppSQLite3Statement. A
// second call finds null and does nothing.
void CppSQLite3Query::release()
{
    if (m_stmt && m_owns)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_owns = false;
}

sqlite3_stmt *CppSQLite3Query::checkedStatement() const
{
    if (!m_stmt)
        throwLayerError(kNullVm);
    return m_stmt;
}

void CppSQLite3Query::checkIndex(int index) const
{
    // Comes first so that a finalized cursor reports the null statement rather than a bad index.
    checkedStatement();
    if (index < 0 || index >= m_columns)
        throwLayerError(kBadIndex);
}

// Throws on a finalized cursor instead of reporting the end, although finalize also sets m_eof.
bool CppSQLite3Query::eof() const
{
    checkedStatement();
    return m_eof;
}

void CppSQLite3Query::nextRow()
{
    // The mark belongs to the row being left, so it must be cleared before the step.
    m_outOfRangeColumn = -1;
    const int rc = sqlite3_step(checkedStatement());
    if (rc == SQLITE_DONE) {
        m_eof = true;
    } else if (rc != SQLITE_ROW) {
        // Set before throwing, so that a caller who catches the error does not go on reading rows.
        m_eof = true;
        throwEngineError(m_db, rc);
    }
}

void CppSQLite3Query::finalize()
{
    release();
    m_eof = true;
}

int CppSQLite3Query::numFields() const
{
    checkedStatement();
    return m_columns;
}

QString CppSQLite3Query::fieldName(int index) const
{
    checkIndex(index);
    return QString::fromUtf8(sqlite3_column_name(m_stmt, index));
}

// Slow path behind fieldIndex: first the names read before, then the map of all columns. When ID,
// VALUE and REFERENCE are read per row, the first row fills three entries, and from the second row
// on each name matches the expected entry at once, wrapping from the third back to the first.
int CppSQLite3Query::resolveFieldIndex(std::string_view name) const
{
    for (size_t at = 0; at < m_resolved.size(); ++at) {
        if (m_resolved[at].name == name) {
            m_nextResolved = at + 1 == m_resolved.size() ? 0 : at + 1;
            return m_resolved[at].index;
        }
    }
    sqlite3_stmt *stmt = checkedStatement();
    if (m_names.empty()) {
        for (int i = m_columns - 1; i >= 0; --i)
            m_names[sqlite3_column_name(stmt, i)] = i; // the first of equal names wins
    }
    const auto it = m_names.find(name);
    if (it == m_names.end())
        throwLayerError(kBadName);
    // The limit keeps the scan above short. Further names still resolve through the map, only
    // without being remembered.
    if (m_resolved.size() < 64) {
        m_resolved.push_back({std::string(name), it->second});
        m_nextResolved = 0;
    }
    return it->second;
}

bool CppSQLite3Query::fieldIsNull(int index) const
{
    checkIndex(index);
    return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}

// SQLite reads NULL as 0, 0.0 and a null text pointer, so the usual zero defaults need no
// separate type test.
int CppSQLite3Query::getIntField(int index, int nullValue) const
{
    // Only a non-zero default needs the type test, because SQLite would return 0 for NULL.
    if (nullValue != 0 && fieldIsNull(index))
        return nullValue;
    const qint64 value = getInt64Field(index);
    // The 64-bit read makes this visible: 4294967297 cut to 32 bits would pass for 1, a valid ID.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        // Keeps the first offending column of the row; later ones do not replace it.
        if (m_outOfRangeColumn < 0)
            m_outOfRangeColumn = index;
        return 0;
    }
    return int(value);
}

int CppSQLite3Query::getIntField(std::string_view name, int nullValue) const
{
    return getIntField(fieldIndex(name), nullValue);
}

qint64 CppSQLite3Query::getInt64Field(int index) const
{
    checkIndex(index);
    return sqlite3_column_int64(m_stmt, index);
}

qint64 CppSQLite3Query::getInt64Field(std::string_view name) const
{
    return getInt64Field(fieldIndex(name));
}

double CppSQLite3Query::getFloatField(int index, double nullValue) const
{
    if (nullValue == 0.0) {
        // This path skips fieldIsNull, so it has to check the index itself.
        checkIndex(index);
        return sqlite3_column_double(m_stmt, index);
    }
    if (fieldIsNull(index))
        return nullValue;
    return sqlite3_column_double(m_stmt, index);
}

double CppSQLite3Query::getFloatField(std::string_view name, double nullValue) const
{
    return getFloatField(fieldIndex(name), nullValue);
}

QString CppSQLite3Query::getStringField(int index, const QString &nullValue) const
{
    checkIndex(index);
    // The text is fetched before its length, since this call may convert the value to UTF-8 and
    // the byte count must be that of the converted form.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
    // Only NULL takes the default; a stored empty text has a non-null pointer and comes back
    // empty.
    if (!text)
        return nullValue;
    return decodeText(text, sqlite3_column_bytes(m_stmt, index));
}

// Copies the bytes, so the result stays valid after the next step. NULL gives a null QByteArray.
QByteArray CppSQLite3Query::getBytesField(int index) const
{
    checkIndex(index);
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
    return text ? QByteArray(text, sqlite3_column_bytes(m_stmt, index)) : QByteArray();
}

QString CppSQLite3Query::getStringField(std::string_view name, const QString &nullValue) const
{
    return getStringField(fieldIndex(name), nullValue);
}

// ---- CppSQLite3Statement ------------------------------------------------------------------

CppSQLite3Statement::CppSQLite3Statement(sqlite3 *db, sqlite3_stmt *stmt) : m_db(db), m_stmt(stmt)
{
}

// Clearing the source's pointer keeps both destructors from finalizing the same statement.
CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement &&other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt)
{
    other.m_stmt = nullptr;
}

CppSQLite3Statement &CppSQLite3Statement::operator=(CppSQLite3Statement &&other) noexcept
{
    if (this != &other) {
        // Frees the statement held so far, which would otherwise leak once the pointer is
        // overwritten.
        finalize();
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        other.m_stmt = nullptr;
    }
    return *this;
}

CppSQLite3Statement::~CppSQLite3Statement()
{
    finalize();
}

sqlite3_stmt *CppSQLite3Statement::checkedStatement() const
{
    if (!m_stmt)
        throwLayerError(kNullVm);
    return m_stmt;
}

// A parameter number the statement does not have ends here as SQLITE_RANGE.
void CppSQLite3Statement::check(int rc) const
{
    if (rc != SQLITE_OK)
        throwEngineError(m_db, rc);
}

void CppSQLite3Statement::bind(int param, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as `utf8` is gone when this method returns. A
    // null QString binds as empty text; use bindNull for a NULL.
    check(sqlite3_bind_text(checkedStatement(), param, utf8.constData(), int(utf8.size()),
                            SQLITE_TRANSIENT));
}

void CppSQLite3Statement::bind(int param, int value)
{
    check(sqlite3_bind_int(checkedStatement(), param, value));
}

void CppSQLite3Statement::bind(int param, double value)
{
    check(sqlite3_bind_double(checkedStatement(), param, value));
}

void CppSQLite3Statement::bindNull(int param)
{
    check(sqlite3_bind_null(checkedStatement(), param));
}

int CppSQLite3Statement::execDML()
{
    sqlite3_stmt *stmt = checkedStatement();
    const int rc = sqlite3_step(stmt);
    // A statement that yields a row also counts as success; it is stepped once and its rows are
    // not read.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        // The message is taken before the reset, while it still describes the failed step. The
        // reset then leaves the statement usable for another attempt; it does not clear the
        // bindings.
        const CppSQLite3Exception error(rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_reset(stmt);
        throw error;
    }
    const int changed = sqlite3_changes(m_db);
    sqlite3_reset(stmt);
    return changed;
}

CppSQLite3Query CppSQLite3Statement::execQuery()
{
    sqlite3_stmt *stmt = checkedStatement();
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        const CppSQLite3Exception error(rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_reset(stmt);
        throw error;
    }
    // The false makes the cursor a borrower: finalizing or destroying this statement while the
    // cursor is in use leaves it with a dangling pointer.
    return CppSQLite3Query(m_db, stmt, rc == SQLITE_DONE, false);
}

void CppSQLite3Statement::reset()
{
    sqlite3_reset(checkedStatement());
}

void CppSQLite3Statement::finalize()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

// ---- CppSQLite3DB -------------------------------------------------------------------------

// The wait for a locked file: how long it may last, and the notice given once per wait.
struct CppSQLite3DB::BusyWait
{
    // Times are measured from the start of the current wait on the steady clock, so changing the
    // system time does not shorten or lengthen a wait.
    std::chrono::milliseconds timeout;
    std::function<void()> stillWaiting;
    std::chrono::milliseconds noticeAfter;
    std::chrono::steady_clock::time_point started;
    bool noticed = false;
};

CppSQLite3DB::CppSQLite3DB() = default;

CppSQLite3DB::~CppSQLite3DB()
{
    close();
}

void CppSQLite3DB::open(const QString &path, Access access)
{
    open(QFile::encodeName(path), access);
}

void CppSQLite3DB::open(const QByteArray &nativePath, Access access)
{
    // The earlier connection goes first, so a failed open leaves this object closed rather than on
    // the old file.
    close();
    // An absolute path is never taken for a "file:" URI, so the name opens exactly that file.
    QByteArray absolute = nativePath;
    // With the current folder /tmp, "file:a.db" becomes "/tmp/file:a.db", a plain file name.
    if (!absolute.startsWith('/'))
        absolute = QFile::encodeName(QDir::currentPath()) + '/' + nativePath;
    const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                  : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX; // used from one thread only
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(absolute.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // Copied into a QString before the close frees the connection that holds the message.
        const QString detail = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw CppSQLite3Exception(rc, detail);
    }
    // Default wait for a locked file, in force until setBusyWait installs its own handler; SQLite
    // keeps only one of the two.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    m_db = db;
}

void CppSQLite3DB::copyIntoMemory()
{
    // The copy is finished before the file is closed, so a failure leaves the file open as it was.
    // The close also drops a wait set by setBusyWait, which the memory copy does not get.
    sqlite3 *memory = copyDatabase(checkedDb(), ":memory:", SQLITE_OPEN_READWRITE);
    close();
    m_db = memory;
}

void CppSQLite3DB::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_busyWait.reset();
}

bool CppSQLite3DB::inTransaction() const
{
    // SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK. A closed
    // connection answers false instead of throwing.
    return m_db && !sqlite3_get_autocommit(m_db);
}

void CppSQLite3DB::setBusyWait(int timeoutMs, std::function<void()> stillWaiting, int noticeAfterMs)
{
    sqlite3 *db = checkedDb();
    // Kept on the heap because SQLite stores the bare pointer and passes it to onBusy on every
    // attempt; it must stay valid as long as the handler is installed.
    m_busyWait = std::make_unique<BusyWait>(BusyWait{std::chrono::milliseconds(timeoutMs),
                                                     std::move(stillWaiting),
                                                     std::chrono::milliseconds(noticeAfterMs),
                                                     {}});
    sqlite3_busy_handler(db, &CppSQLite3DB::onBusy, m_busyWait.get());
}

// Attempt 0 starts a wait. Returning 0 gives up: the statement then fails with SQLITE_BUSY.
int CppSQLite3DB::onBusy(void *data, int attempt)
{
    auto &wait = *static_cast<BusyWait *>(data);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) {
        wait.started = now;
        wait.noticed = false;
    }
    const auto waited = now - wait.started;
    // Tested before the notice, so a notice time at or above the timeout never fires. With a
    // timeout of 5000 and a notice after 1000, the lock is retried about every 20 ms, the notice
    // comes once after a second, and the wait is given up after five.
    if (waited >= wait.timeout)
        return 0;
    if (!wait.noticed && waited >= wait.noticeAfter && wait.stillWaiting) {
        // Set before the call, so the notice is not repeated on later attempts of the same wait.
        wait.noticed = true;
        wait.stillWaiting();
    }
    sqlite3_sleep(20);
    return 1;
}

void CppSQLite3DB::noteLeftOutRow(const QString &message)
{
    // The set finds repeats without searching the list, while the list keeps the order. Both must
    // change together.
    if (!m_leftOutSeen.contains(message)) {
        m_leftOutSeen.insert(message);
        m_leftOutRows << message;
    }
}

QStringList CppSQLite3DB::takeLeftOutRows()
{
    // Forgetting the seen messages lets the same row be reported again by a later read.
    m_leftOutSeen.clear();
    return std::exchange(m_leftOutRows, {});
}

bool CppSQLite3DB::isReadOnly() const
{
    sqlite3 *db = checkedDb();
    if (sqlite3_db_readonly(db, "main") == 1)
        return true;
    // A change needs its journal beside the file.
    const QFileInfo file(QString::fromUtf8(sqlite3_db_filename(db, "main")));
    return !QFileInfo(file.absolutePath()).isWritable();
}

void CppSQLite3DB::backupTo(const QString &target)
{
    // SQLite takes file names as UTF-8, and an absolute one is not read as a "file:" URI.
    const QByteArray utf8 = QFileInfo(target).absoluteFilePath().toUtf8();
    try {
        // The copy comes back as an open connection; only the file is wanted, so it is closed at
        // once.
        sqlite3_close(copyDatabase(checkedDb(), utf8.constData(),
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    } catch (const CppSQLite3Exception &) {
        // Removes whatever stands under this name, which is why the target has to be a new file.
        QFile::remove(target);
        throw;
    }
}

sqlite3 *CppSQLite3DB::checkedDb() const
{
    if (!m_db)
        throwLayerError(kNotOpen);
    return m_db;
}

sqlite3_stmt *CppSQLite3DB::compile(const QString &sql)
{
    sqlite3 *db = checkedDb();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // No tail pointer is requested, so only the first statement in `sql` is compiled and any text
    // after it is ignored.
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        throwEngineError(db, rc);
    // SQLite reports success with a null statement for such text, so it is turned into an error
    // before anyone steps it.
    if (!stmt) // only blanks or a comment
        throwEngineError(db, SQLITE_MISUSE);
    return stmt;
}

bool CppSQLite3DB::tableExists(const QString &table)
{
    // Table names are case-insensitive in SQL: a file whose table reads "notes" has NOTES.
    CppSQLite3Statement stmt = compileStatement(QStringLiteral(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    // Binding the name spares escaping a quote inside it.
    stmt.bind(1, table);
    return stmt.execQuery().getIntField(0) > 0;
}

int CppSQLite3DB::execDML(const QString &sql)
{
    // The local statement finalizes itself on return and also when execDML throws.
    CppSQLite3Statement stmt(m_db, compile(sql));
    return stmt.execDML();
}

CppSQLite3Query CppSQLite3DB::execQuery(const QString &sql)
{
    sqlite3_stmt *stmt = compile(sql);
    // Stepping here makes errors of the first step, such as a locked file, surface from this call
    // and not from the first read.
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        const CppSQLite3Exception error(rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
        // No cursor owns the statement yet, so it must be freed here, after its message has been
        // copied.
        sqlite3_finalize(stmt);
        throw error;
    }
    return CppSQLite3Query(m_db, stmt, rc == SQLITE_DONE);
}

CppSQLite3Statement CppSQLite3DB::compileStatement(const QString &sql)
{
    return CppSQLite3Statement(m_db, compile(sql));
}

int CppSQLite3DB::execScalar(const QString &sql)
{
    CppSQLite3Query query = execQuery(sql);
    // An empty result is caught first, since there is no row whose column could be read. A value
    // beyond 32 bits also comes back as 0, through getIntField.
    if (query.eof() || query.numFields() < 1)
        return 0;
    return query.getIntField(0);
}
