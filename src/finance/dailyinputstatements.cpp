/*
 * Writes and reads DAILYINPUT rows. Insert and update share one binding step for the nine columns
 * besides ID, so a new column has to be added there, in both SQL texts and in the row reader. A
 * single insert goes through the same reusable statement class that serves bulk inserts, and a
 * single read through the same row reader that serves whole-table loads.
 */
#include "finance/dailyinputstatements.h"

#include "data/database.h"
#include "data/decimalrounding.h"

namespace {

constexpr int kStoredDecimals = 5;

// Every column but ID as the numbered parameters ?1 to ?9, in the order of the insert.
void bindValues(CppSQLite3Statement &statement, const DailyInputRecord &record)
{
    // The numbers tie values to columns, not their place in the SQL: the update names DATE fourth,
    // yet takes it from ?9.
    statement.bind(1, record.OPERID);
    statement.bind(2, record.ACCFROM);
    statement.bind(3, record.ACCTO);
    statement.bind(4, record.OPERTYPE);
    statement.bind(5, RoundToDecimals(record.VALUE, kStoredDecimals));
    statement.bind(6, record.OBSERVATIONS);
    statement.bind(7, RoundToDecimals(record.CUR_EXCHANGE, kStoredDecimals));
    statement.bind(8, RoundToDecimals(record.CUR_COMISSION, kStoredDecimals));
    statement.bind(9, record.DATE);
}

} // namespace

int InsertDailyInput(DailyInputRecord &record)
{
    return InsertWithNextId(QStringLiteral("DAILYINPUT"), [&record](int id) {
        // The insert below binds the record's own ID, so the new identifier has to be in place
        // first.
        record.ID = id;
        DailyInputInsert().insert(record);
    });
}

DailyInputInsert::DailyInputInsert()
    : m_statement(SharedDb().compileStatement(QStringLiteral(
          "INSERT INTO DAILYINPUT (ID,OPERID,ACCFROM,ACCTO,OPERTYPE,VALUE,OBSERVATIONS,"
          "CUR_EXCHANGE,CUR_COMISSION,DATE) VALUES (?10,?1,?2,?3,?4,?5,?6,?7,?8,?9)")))
{
}

void DailyInputInsert::insert(const DailyInputRecord &record)
{
    // All ten parameters are bound again for each record, so no value of the previous row carries
    // over.
    bindValues(m_statement, record);
    m_statement.bind(10, record.ID);
    m_statement.execDML();
}

void UpdateDailyInput(const DailyInputRecord &record)
{
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE DAILYINPUT SET OPERID = ?1, ACCFROM = ?2, ACCTO = ?3, DATE = ?9, "
                       "OPERTYPE = ?4, VALUE = ?5, OBSERVATIONS = ?6, CUR_EXCHANGE = ?7, "
                       "CUR_COMISSION = ?8 WHERE ID = %1")
            .arg(record.ID));
    bindValues(statement, record);
    statement.execDML();
}

void ReadDailyInput(int id, DailyInputRecord &record)
{
    const CppSQLite3Query query =
        SharedDb().execQuery(QStringLiteral("SELECT * FROM DAILYINPUT WHERE ID = %1").arg(id));
    // The assignment below replaces the whole record, ID included. Reading row 7 into a record
    // whose ID is 0 fills the other fields and leaves the ID at 0, so a caller that wants 7 there
    // has to set it.
    const int keptId = record.ID;
    record = query.eof() ? DailyInputRecord() : DailyInputRowReader(query).read();
    // A row outside the accepted range is dropped whole and not kept in part; the end of the
    // result is tested first because there is no row to judge there.
    if (!query.eof() && !RowInRange(query, QStringLiteral("DAILYINPUT")))
        record = DailyInputRecord();
    record.ID = keptId;
}

void DeleteDailyInput(int id)
{
    SharedDb().execDML(QStringLiteral("DELETE FROM DAILYINPUT WHERE ID = %1").arg(id));
}

// Keeps a reference to the cursor, which must outlive the reader. The column positions hold for
// that cursor's result only.
DailyInputRowReader::DailyInputRowReader(const CppSQLite3Query &cursor)
    : m_cursor(cursor), m_id(cursor.fieldIndex("ID")), m_operId(cursor.fieldIndex("OPERID")),
      m_accFrom(cursor.fieldIndex("ACCFROM")), m_accTo(cursor.fieldIndex("ACCTO")),
      m_operType(cursor.fieldIndex("OPERTYPE")), m_value(cursor.fieldIndex("VALUE")),
      m_exchange(cursor.fieldIndex("CUR_EXCHANGE")),
      m_commission(cursor.fieldIndex("CUR_COMISSION")),
      m_observations(cursor.fieldIndex("OBSERVATIONS")), m_date(cursor.fieldIndex("DATE"))
{
}

// Does not move the cursor; whoever loops over rows advances it and tests for the end before each
// call.
DailyInputRecord DailyInputRowReader::read() const
{
    DailyInputRecord record;
    record.ID = m_cursor.getIntField(m_id);
    record.OPERID = m_cursor.getIntField(m_operId);
    record.ACCFROM = m_cursor.getIntField(m_accFrom);
    record.ACCTO = m_cursor.getIntField(m_accTo);
    record.OPERTYPE = m_cursor.getIntField(m_operType);
    record.VALUE = m_cursor.getFloatField(m_value);
    record.CUR_EXCHANGE = m_cursor.getFloatField(m_exchange);
    record.CUR_COMISSION = m_cursor.getFloatField(m_commission);
    record.OBSERVATIONS = m_cursor.getStringField(m_observations);
    record.DATE = m_cursor.getStringField(m_date);
    return record;
}
