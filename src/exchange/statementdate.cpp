/*
 * Reads the date and time cells of a statement and tells which date formats suit a column. One
 * table gives each format its name, separator and order of parts, and naming, parsing and
 * detection all go through it, so they agree. Detection runs the parser itself over the cells, so
 * a format scores only for cells it would accept on import.
 */
#include "exchange/statementdate.h"

#include <algorithm>
#include <array>

namespace {

// The values serve as indexes into `values` in ParseStatementDate, so they must stay 0 to 2.
enum Part { Year, Month, Day };

struct DateForm
{
    DateFormat format;
    const char *name;
    char16_t separator;
    std::array<Part, 3> order;
};

// In the order of kDateFormats, which LikelyDateFormats passes on to its result.
constexpr std::array kForms{
    DateForm{DateFormat::YearMonthDay, "YYYY-MM-DD", u'-', {Year, Month, Day}},
    DateForm{DateFormat::DayMonthYear, "DD/MM/YYYY", u'/', {Day, Month, Year}},
    DateForm{DateFormat::MonthDayYear, "MM/DD/YYYY", u'/', {Month, Day, Year}},
    DateForm{DateFormat::DayMonthYearDots, "DD.MM.YYYY", u'.', {Day, Month, Year}},
};

// Every DateFormat needs an entry in kForms, since the search result is dereferenced without a
// test for end().
const DateForm &Form(DateFormat format)
{
    return *std::find_if(kForms.begin(), kForms.end(),
                         [format](const DateForm &form) { return form.format == format; });
}

// The digits as a number when there are `minDigits` to `maxDigits` of them and nothing else.
std::optional<int> Digits(QStringView text, int minDigits, int maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        // Only ASCII digits pass, so a sign or an inner space makes the text unreadable: "1 / 2 /
        // 2024" is no date.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

QString DateFormatName(DateFormat format)
{
    return QString::fromLatin1(Form(format).name);
}

std::optional<QDate> ParseStatementDate(QStringView text, DateFormat format)
{
    const DateForm &form = Form(format);
    const auto parts = text.trimmed().split(QChar(form.separator));
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> values{};
    for (int i = 0; i < 3; ++i) {
        const Part part = form.order[size_t(i)];
        const auto value = part == Year ? Digits(parts[i], 4, 4) : Digits(parts[i], 1, 2);
        if (!value)
            return std::nullopt;
        // Stored by part, not by position: "31/12/2024" read as DayMonthYear gives {2024, 12, 31}.
        values[part] = *value;
    }
    const QDate date(values[Year], values[Month], values[Day]);
    // QDate holds the calendar rules, so 30 February ends here although its digits were read.
    if (!date.isValid() || values[Year] < 1900)
        return std::nullopt;
    return date;
}

std::vector<DateFormat> LikelyDateFormats(const QStringList &cells)
{
    std::array<int, kForms.size()> read{};
    for (const QString &cell : cells) {
        if (cell.trimmed().isEmpty())
            continue;
        // A cell may score for several formats: "1/2/2024" counts for both slash forms,
        // "13/2/2024" only for DayMonthYear.
        for (size_t i = 0; i < kForms.size(); ++i)
            read[i] += ParseStatementDate(cell, kForms[i].format).has_value();
    }
    const int most = *std::max_element(read.begin(), read.end());
    std::vector<DateFormat> likely;
    // Without `most > 0`, a column with no readable date would tie at 0 and return all the
    // formats.
    for (size_t i = 0; i < kForms.size() && most > 0; ++i) {
        if (read[i] == most)
            likely.push_back(kForms[i].format);
    }
    return likely;
}

std::optional<QTime> ParseStatementTime(QStringView text)
{
    const auto parts = text.trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const auto hour = Digits(parts[0], 1, 2);
    const auto minute = Digits(parts[1], 2, 2);
    // Missing seconds become 0, so that an empty optional means unreadable seconds only. They are
    // checked although the result drops them.
    const auto second = parts.size() == 3 ? Digits(parts[2], 2, 2) : std::optional<int>(0);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return QTime(*hour, *minute);
}
