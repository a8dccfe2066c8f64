/*
 * Maps small integer codes to numbered texts and back. Each public lookup pairs a table of string
 * numbers with its first code and goes through CodeText, which checks the range and asks LoadText
 * for the text. Currency descriptions come from the database instead, except for ID 0.
 */
#include "data/codedvalues.h"

#include <span>

#include "data/database.h"
#include "data/stringtable.h"

namespace {

// String numbers of a code set, indexed by code minus the set's first code.
struct CodeSet
{
    int firstCode;
    std::span<const int> numbers;
};

constexpr int kCurrencyTypes[] = {353, 354, 355};
constexpr int kAccountTypes[] = {356, 357, 358, 359, 360, 361};
constexpr int kOperationTypes[] = {362, 363, 364, 365, 366};
constexpr int kSingleOperationKinds[] = {367, 368, 369, 370};
constexpr int kPriorities[] = {371, 372, 373, 374, 375};
constexpr int kDifficulties[] = {376, 377, 378, 379, 380};
constexpr int kTaskSelections[] = {381, 382};
constexpr int kTaskTypes[] = {383, 384, 385};
constexpr int kStatsSignFilters[] = {137, 138, 139};
constexpr int kStatsOrders[] = {140, 141};
constexpr int kBaseCurrencyText = 387;

// The table order is the code order, so reordering entries changes what stored codes mean.
// CurrencyTypeText(2) gives index 2 - 1 = 1 and string number 354.
QString CodeText(const CodeSet &set, int code)
{
    // Widened first, so that subtracting from the lowest int cannot overflow.
    const long long index = static_cast<long long>(code) - set.firstCode;
    if (index < 0 || index >= static_cast<long long>(set.numbers.size()))
        return QString();
    return LoadText(set.numbers[index]);
}

} // namespace

QString CurrencyTypeText(int code)
{
    return CodeText({1, kCurrencyTypes}, code);
}

QString AccountTypeText(int code)
{
    return CodeText({0, kAccountTypes}, code);
}

QString OperationTypeText(int code)
{
    return CodeText({0, kOperationTypes}, code);
}

// Loads and compares the texts in code order, so the lowest code wins if two texts are equal. The
// result depends on the texts LoadText returns at the time of the call.
int OperationTypeFromText(const QString &text)
{
    for (int code = 0; code < static_cast<int>(std::size(kOperationTypes)); ++code) {
        if (OperationTypeText(code) == text)
            return code;
    }
    return -1;
}

QString SingleOperationKindText(int code)
{
    return CodeText({0, kSingleOperationKinds}, code);
}

QString PriorityText(int code)
{
    return CodeText({0, kPriorities}, code);
}

QString DifficultyText(int code)
{
    return CodeText({0, kDifficulties}, code);
}

QString TaskSelectionText(int code)
{
    return CodeText({0, kTaskSelections}, code);
}

QString TaskTypeText(int code)
{
    return CodeText({0, kTaskTypes}, code);
}

QString StatsSignFilterText(int code)
{
    return CodeText({0, kStatsSignFilters}, code);
}

QString StatsOrderText(int code)
{
    return CodeText({0, kStatsOrders}, code);
}

QString BaseCurrencyText()
{
    return LoadText(kBaseCurrencyText);
}

QString CurrencyDescription(int id)
{
    // ID 0 is answered without touching the connection, so it needs no open data file.
    if (id == 0)
        return BaseCurrencyText();
    CppSQLite3Query q = SharedDb().execQuery(
        QStringLiteral("SELECT DESCRIPTION FROM CURRENCIES WHERE ID = %1").arg(id));
    if (q.eof())
        return QString();
    return q.getStringField(0);
}
