#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QStringList>
#include <QTime>

// The date forms of bank statements. Day and month may have one digit or two, the year four.
enum class DateFormat { YearMonthDay, DayMonthYear, MonthDayYear, DayMonthYearDots };

inline constexpr DateFormat kDateFormats[] = {DateFormat::YearMonthDay, DateFormat::DayMonthYear,
                                              DateFormat::MonthDayYear,
                                              DateFormat::DayMonthYearDots};

// "YYYY-MM-DD", "DD/MM/YYYY", "MM/DD/YYYY" or "DD.MM.YYYY".
QString DateFormatName(DateFormat format);
// No value for a text that is not a real date in `format` (surrounding white space allowed) or
// whose year lies outside 1900-9999, the years a stored date can hold.
std::optional<QDate> ParseStatementDate(QStringView text, DateFormat format);
// The formats that read the most of the non-empty cells, in the order of kDateFormats; more
// than one when the data cannot tell them apart (1/2/2024), none when no cell reads as a date.
std::vector<DateFormat> LikelyDateFormats(const QStringList &cells);
// "H:MM", "HH:MM" or "HH:MM:SS" (seconds dropped); no value otherwise.
std::optional<QTime> ParseStatementTime(QStringView text);
