#pragma once

#include <array>

#include <QChar>
#include <QString>

#include "finance/dailyinputrecord.h"

class AccountTable;

// The texts a daily input shows in the Data view's grid, from the accounts' full paths and the
// number separators in use. The table must outlive it.
class DailyInputCells
{
  public:
    enum Column { Id, Date, Type, From, To, Value, Observations, ColumnCount };
    static constexpr int kValueWidth = 10;

    DailyInputCells(const AccountTable &accounts, QChar decimalSeparator, QChar thousandsSeparator);

    QString cell(const DailyInputRecord &record, int column) const;
    // The "Value" cell without its left padding.
    QString valueText(const DailyInputRecord &record) const;
    QString typeText(int operationType) const;
    // The "To / Oper" cell: the kind of a single account operation, else the ACCTO path.
    QString toText(const DailyInputRecord &record) const;
    QString pathOf(int accountId) const;
    QString kindText(int kind) const;

    const AccountTable &accounts() const { return m_accounts; }
    QChar decimalSeparator() const { return m_decimal; }
    QChar thousandsSeparator() const { return m_thousands; }

  private:
    const AccountTable &m_accounts;
    QChar m_decimal;
    QChar m_thousands;
    std::array<QString, 5> m_typeTexts;
    std::array<QString, 4> m_kindTexts;
};
