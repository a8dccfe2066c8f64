#include "finance/dailyinputstatements.h"

#include "data/database.h"
#include "data/decimalrounding.h"

namespace {

constexpr int kStoredDecimals = 5;

void bindAmount(CppSQLite3Statement &statement, int param, double amount)
{
    statement.bind(param, RoundToDecimals(amount, kStoredDecimals));
}

} // namespace

int InsertDailyInput(DailyInputRecord &record)
{
    record.ID = NextTableId(QStringLiteral("DAILYINPUT"));
    CppSQLite3Statement statement = SharedDb().compileStatement(QStringLiteral(
        "INSERT INTO DAILYINPUT (ID,OPERID,ACCFROM,ACCTO,OPERTYPE,VALUE,OBSERVATIONS,CUR_EXCHANGE,"
        "CUR_COMISSION,DATE) VALUES (?,?,?,?,?,?,?,?,?,?)"));
    statement.bind(1, record.ID);
    statement.bind(2, record.OPERID);
    statement.bind(3, record.ACCFROM);
    statement.bind(4, record.ACCTO);
    statement.bind(5, record.OPERTYPE);
    bindAmount(statement, 6, record.VALUE);
    statement.bind(7, record.OBSERVATIONS);
    bindAmount(statement, 8, record.CUR_EXCHANGE);
    bindAmount(statement, 9, record.CUR_COMISSION);
    statement.bind(10, record.DATE);
    statement.execDML();
    return record.ID;
}

void UpdateDailyInput(const DailyInputRecord &record)
{
    CppSQLite3Statement statement = SharedDb().compileStatement(
        QStringLiteral("UPDATE DAILYINPUT SET OPERID = ?, ACCFROM = ?, ACCTO = ?, DATE = ?, "
                       "OPERTYPE = ?, VALUE = ?, OBSERVATIONS = ?, CUR_EXCHANGE = ?, "
                       "CUR_COMISSION = ? WHERE ID = %1")
            .arg(record.ID));
    statement.bind(1, record.OPERID);
    statement.bind(2, record.ACCFROM);
    statement.bind(3, record.ACCTO);
    statement.bind(4, record.DATE);
    statement.bind(5, record.OPERTYPE);
    bindAmount(statement, 6, record.VALUE);
    statement.bind(7, record.OBSERVATIONS);
    bindAmount(statement, 8, record.CUR_EXCHANGE);
    bindAmount(statement, 9, record.CUR_COMISSION);
    statement.execDML();
}

void ReadDailyInput(int id, DailyInputRecord &record)
{
    const CppSQLite3Query query =
        SharedDb().execQuery(QStringLiteral("SELECT * FROM DAILYINPUT WHERE ID = %1").arg(id));
    const int keptId = record.ID;
    record = query.eof() ? DailyInputRecord() : DailyInputRowReader(query).read();
    record.ID = keptId;
}

void DeleteDailyInput(int id)
{
    SharedDb().execDML(QStringLiteral("DELETE FROM DAILYINPUT WHERE ID = %1").arg(id));
}

DailyInputRowReader::DailyInputRowReader(const CppSQLite3Query &cursor)
    : m_cursor(cursor), m_id(cursor.fieldIndex("ID")), m_operId(cursor.fieldIndex("OPERID")),
      m_accFrom(cursor.fieldIndex("ACCFROM")), m_accTo(cursor.fieldIndex("ACCTO")),
      m_operType(cursor.fieldIndex("OPERTYPE")), m_value(cursor.fieldIndex("VALUE")),
      m_exchange(cursor.fieldIndex("CUR_EXCHANGE")),
      m_commission(cursor.fieldIndex("CUR_COMISSION")),
      m_observations(cursor.fieldIndex("OBSERVATIONS")), m_date(cursor.fieldIndex("DATE"))
{
}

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
