/*
 * Keeps the list of statement profiles: writes it as JSON, reads it back, updates it and searches
 * it. The order of the list carries meaning: a remembered profile goes to the front and the
 * searches take the first match, so the newest wins. The searches return pointers into the
 * caller's vector, which hold only until that vector changes.
 */
#include "exchange/statementprofile.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray IntArray(const QList<int> &values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

// The keys must match those in ProfileFromObject, where a missing key silently yields a default.
// The date format is saved by name, so reordering the enum does not change saved profiles.
QJsonObject ProfileObject(const StatementProfile &profile)
{
    const StatementColumns &c = profile.columns;
    return QJsonObject{
        {"bank", profile.accounts.bank},
        {"moneyIn", profile.accounts.moneyIn},
        {"moneyOut", profile.accounts.moneyOut},
        {"windows1252", profile.format.encoding == TextEncoding::Windows1252},
        {"separator", QString(profile.format.separator)},
        {"header", profile.format.header},
        {"date", c.date},
        {"dateFormat", DateFormatName(c.dateFormat)},
        {"time", c.time},
        {"amount", c.amount},
        {"debit", c.debit},
        {"credit", c.credit},
        {"decimal", QString(c.decimalSeparator)},
        {"text", IntArray(c.text)},
        {"headerNames", QJsonArray::fromStringList(profile.headerNames)},
        {"columnCount", profile.columnCount},
    };
}

// The size is tested before text[0] is touched, so an empty string gives the fallback, as do ";;"
// and a character that is not allowed.
QChar OneOf(const QString &text, QStringView allowed, QChar fallback)
{
    return text.size() == 1 && allowed.contains(text[0]) ? text[0] : fallback;
}

StatementProfile ProfileFromObject(const QJsonObject &o)
{
    StatementProfile profile;
    profile.accounts = {o["bank"].toInt(), o["moneyIn"].toInt(), o["moneyOut"].toInt()};
    profile.format.encoding =
        o["windows1252"].toBool() ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    profile.format.separator = OneOf(o["separator"].toString(), u",;\t", u',');
    profile.format.header = o["header"].toBool();
    StatementColumns &c = profile.columns;
    // The columns need -1 as their default, because toInt() alone would give 0, which is the first
    // column.
    c.date = o["date"].toInt(-1);
    const QString dateFormat = o["dateFormat"].toString();
    // An unknown name matches nothing and leaves the default, YearMonthDay.
    for (DateFormat format : kDateFormats) {
        if (DateFormatName(format) == dateFormat)
            c.dateFormat = format;
    }
    c.time = o["time"].toInt(-1);
    c.amount = o["amount"].toInt(-1);
    c.debit = o["debit"].toInt(-1);
    c.credit = o["credit"].toInt(-1);
    c.decimalSeparator = OneOf(o["decimal"].toString(), u".,", u'.');
    // An entry that is not a number becomes -1, which JoinedText reads as an empty cell and skips.
    for (const QJsonValue &column : o["text"].toArray())
        c.text << column.toInt(-1);
    for (const QJsonValue &name : o["headerNames"].toArray())
        profile.headerNames << name.toString();
    profile.columnCount = o["columnCount"].toInt();
    return profile;
}

} // namespace

QString StatementProfilesText(const std::vector<StatementProfile> &profiles)
{
    QJsonArray array;
    for (const StatementProfile &profile : profiles)
        array.append(ProfileObject(profile));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

std::vector<StatementProfile> StatementProfilesFromText(const QString &text)
{
    std::vector<StatementProfile> profiles;
    // Text that is not valid JSON gives an empty array and so no profiles. A bank of 0 means no
    // account, and such an entry is dropped.
    for (const QJsonValue &value : QJsonDocument::fromJson(text.toUtf8()).array()) {
        if (value.isObject() && value.toObject()["bank"].toInt() != 0)
            profiles.push_back(ProfileFromObject(value.toObject()));
    }
    return profiles;
}

void RememberStatementProfile(std::vector<StatementProfile> &profiles,
                              const StatementProfile &profile)
{
    // Erasing first keeps one profile for each bank account and lets the insert renew its place.
    // `profile` must not be an element of `profiles`, because erasing moves the elements.
    std::erase_if(profiles, [&profile](const StatementProfile &p) {
        return p.accounts.bank == profile.accounts.bank;
    });
    profiles.insert(profiles.begin(), profile);
}

const StatementProfile *FindStatementProfile(const std::vector<StatementProfile> &profiles,
                                             QChar separator, const CsvRecord &first)
{
    // Both passes share this search, so the separator has to match in either case.
    const auto find = [&](const auto &matches) -> const StatementProfile * {
        const auto it = std::find_if(profiles.begin(), profiles.end(), [&](const auto &p) {
            return p.format.separator == separator && matches(p);
        });
        return it == profiles.end() ? nullptr : &*it;
    };
    // The names must be equal in text, number and order. This pass covers the whole list before
    // the next begins, so an older profile with the same header beats a newer one without a
    // header.
    if (const StatementProfile *named = find([&first](const StatementProfile &p) {
            return p.format.header && p.headerNames == first.fields;
        }))
        return named;
    // Without a header the first record is data that differs from file to file, so only its number
    // of fields can be compared.
    return find([&first](const StatementProfile &p) {
        return !p.format.header && p.columnCount == first.fields.size();
    });
}

const StatementProfile *BankStatementProfile(const std::vector<StatementProfile> &profiles,
                                             int bank)
{
    const auto it = std::find_if(profiles.begin(), profiles.end(),
                                 [bank](const auto &p) { return p.accounts.bank == bank; });
    return it == profiles.end() ? nullptr : &*it;
}
