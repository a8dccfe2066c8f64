/*
 * Turns a daily input record into the texts of its grid cells. A column number selects the field,
 * and coded fields go through text arrays filled once at construction, while account IDs are
 * looked up in the account table on each call. What the "To / Oper" cell shows depends on two
 * fields together, the operation type and ACCTO.
 */
#include "finance/dailyinputcells.h"

#include "data/codedvalues.h"
#include "data/formatamount.h"
#include "finance/accounttable.h"

namespace {

constexpr int kSingleAccountOperation = 4;

template <size_t N> QString textAt(const std::array<QString, N> &texts, int code)
{
    // The range is tested on the signed code, before the cast: -1 as a size_t would be a huge
    // index. With five texts, codes 0 to 4 have one and 5 gives an empty text.
    return code >= 0 && code < int(N) ? texts[size_t(code)] : QString();
}

} // namespace

DailyInputCells::DailyInputCells(const AccountTable &accounts, QChar decimalSeparator,
                                 QChar thousandsSeparator)
    : m_accounts(accounts), m_decimal(decimalSeparator), m_thousands(thousandsSeparator)
{
    for (int code = 0; code < int(m_typeTexts.size()); ++code)
        m_typeTexts[size_t(code)] = OperationTypeText(code);
    for (int code = 0; code < int(m_kindTexts.size()); ++code)
        m_kindTexts[size_t(code)] = SingleOperationKindText(code);
}

QString DailyInputCells::cell(const DailyInputRecord &record, int column) const
{
    switch (column) {
    case Id:
        return QString::number(record.ID);
    case Date:
        return record.DATE;
    case Type:
        return typeText(record.OPERTYPE);
    case From:
        return pathOf(record.ACCFROM);
    case To:
        return toText(record);
    case Value:
        // Padding only widens: a text of 4 characters gets 6 spaces in front, and one longer than
        // 10 stays whole.
        return valueText(record).rightJustified(kValueWidth, u' ');
    case Observations:
        return record.OBSERVATIONS;
    default:
        return QString();
    }
}

QString DailyInputCells::valueText(const DailyInputRecord &record) const
{
    return FormatAmount(record.VALUE, 2, m_decimal, m_thousands);
}

QString DailyInputCells::typeText(int operationType) const
{
    return textAt(m_typeTexts, operationType);
}

QString DailyInputCells::toText(const DailyInputRecord &record) const
{
    // The same number reads two ways: ACCTO 2 is kind 2 when the type is 4, and account 2
    // otherwise.
    return record.OPERTYPE == kSingleAccountOperation ? kindText(record.ACCTO)
                                                      : pathOf(record.ACCTO);
}

QString DailyInputCells::pathOf(int accountId) const
{
    return m_accounts.path(accountId);
}

QString DailyInputCells::kindText(int kind) const
{
    return textAt(m_kindTexts, kind);
}
