#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

// Dates are stored as "YYYY-MM-DD HH:MM" in local time (24-hour, no seconds); such texts sort
// in time order byte by byte.
inline constexpr char kOpenLowerBound[] = "0000-00-00 00:00";
inline constexpr char kOpenUpperBound[] = "9999-99-99 99:99";

QString FormatDateTimeText(const QDateTime &moment);
// A date and time as a clock shows them, in the same form, without a time-zone conversion.
QString FormatDateTimeText(QDate date, QTime time);
// No value for a text that is not a real local date and time in that form (year before 1900,
// month, day, hour or minute out of range, a non-digit where a digit belongs, too short).
// Characters after the minute are ignored. A time skipped by a daylight-saving change reads as
// the moment the clock showed after the change (02:30 in a 02:00-03:00 gap is 03:30).
std::optional<QDateTime> ParseDateTimeText(const QString &text);
// The hour and minute part when the text's date is today (Clock::now()), else the whole text.
QString DateTimeShortText(const QString &text);
// The same with today given, for a pass over many texts.
QString DateTimeShortText(const QString &text, const QDate &today);
// The bound a date field sets for a filter: its date as text, or the open bound of its side.
QString DateBoundText(const std::optional<QDateTime> &date, bool lowerBound);
// True when a is not greater than d and b is not less than c: with a filter range [a, b] and an
// entry's span [d, c], the span lies inside the range.
bool TextRangeTest(const QString &a, const QString &b, const QString &c, const QString &d);
