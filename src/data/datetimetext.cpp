#include "data/datetimetext.h"

#include "data/clock.h"

namespace {

// Offset and width of each number in "YYYY-MM-DD HH:MM".
struct Field
{
    int offset;
    int width;
};
constexpr Field kYear{0, 4}, kMonth{5, 2}, kDay{8, 2}, kHour{11, 2}, kMinute{14, 2};
constexpr int kTextLength = 16;

std::optional<int> readNumber(const QString &text, Field field)
{
    int value = 0;
    for (int i = field.offset; i < field.offset + field.width; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool separatorsInPlace(const QString &text)
{
    return text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u' ' && text.at(13) == u':';
}

// Whether the text's year, month and day are those of `day`; the time is not looked at.
bool textNamesDay(const QString &text, const QDate &day)
{
    if (text.size() < kTextLength)
        return false;
    const auto year = readNumber(text, kYear);
    const auto month = readNumber(text, kMonth);
    const auto dayOfMonth = readNumber(text, kDay);
    return year == day.year() && month == day.month() && dayOfMonth == day.day();
}

} // namespace

QString FormatDateTimeText(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    return FormatDateTimeText(local.date(), local.time());
}

QString FormatDateTimeText(QDate date, QTime time)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", date.year(), date.month(), date.day(),
                             time.hour(), time.minute());
}

std::optional<QDateTime> ParseDateTimeText(const QString &text)
{
    if (text.size() < kTextLength || !separatorsInPlace(text))
        return std::nullopt;
    const auto year = readNumber(text, kYear);
    const auto month = readNumber(text, kMonth);
    const auto day = readNumber(text, kDay);
    const auto hour = readNumber(text, kHour);
    const auto minute = readNumber(text, kMinute);
    if (!year || !month || !day || !hour || !minute || *year < 1900)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime moment(date, time);
    // A wall time that a spring-forward change skips is read with the offset in force before
    // the change, as the C library's mktime does: a stored time in the gap still names a moment.
    if (!moment.isValid()) {
        const int offsetBefore = QDateTime(date.addDays(-1), time).offsetFromUtc();
        moment = QDateTime(date, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
    }
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

QString DateTimeShortText(const QString &text)
{
    return DateTimeShortText(text, Clock::now().date());
}

QString DateTimeShortText(const QString &text, const QDate &today)
{
    // Only a text dated today, or the day before (a time that a clock change skips can move
    // past midnight), can fall on today; the others need no parse into a local time.
    if (!textNamesDay(text, today) && !textNamesDay(text, today.addDays(-1)))
        return text;
    const auto moment = ParseDateTimeText(text);
    if (moment && moment->date() == today)
        return text.mid(11, 5);
    return text;
}

QString DateBoundText(const std::optional<QDateTime> &date, bool lowerBound)
{
    if (date && date->isValid())
        return FormatDateTimeText(*date);
    return QString::fromLatin1(lowerBound ? kOpenLowerBound : kOpenUpperBound);
}

bool TextRangeTest(const QString &a, const QString &b, const QString &c, const QString &d)
{
    return a <= d && b >= c;
}
