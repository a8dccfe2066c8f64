/*
 * Turns the command line into a CliOptions by means of tables: one lists the command words,
 * another the options with the commands that take them and a setter for the value. ParseCliOptions
 * settles the command first, then looks up one option after another through ruleOf and lets its
 * setter convert and store the value. Whatever does not fit ends in a CliError, so a caller gets
 * complete options or none. Whether an account or currency ID exists in the data file is not
 * checked here.
 */
#include "cli/clioptions.h"

#include <array>
#include <functional>

#include "cli/clierror.h"

namespace {

// One bit per command, so an option's mask can be tested against the command's. --from has
// ToReports (3), and 3 & ToList (2) is 2, so list takes it; --group has ToStats (1), and 1 & 2 is
// 0, so list refuses it. A new command needs a bit of its own, and ToAll must include it.
enum Applies { ToStats = 1, ToList = 2, ToReports = 3, ToCheck = 4, ToAll = 7 };

// An option's value as text, and as the bytes the system gave (a file name need not be UTF-8).
struct OptionValue
{
    QString text;
    QByteArray bytes;
};

using Setter = std::function<void(CliOptions &, const QString &name, const OptionValue &value)>;

struct OptionRule
{
    const char *name;
    Applies applies;
    // Converts the value and stores it, or throws CliError for a bad one; the name is passed for
    // the message.
    Setter set;
};

struct Choice
{
    const char *text;
    int value;
};

// Being [[noreturn]], it lets choiceOf end on this call without a return statement.
[[noreturn]] void badValue(const QString &name, const QString &value, const QString &expected)
{
    throw CliError(
        QStringLiteral("bad value for %1: \"%2\" (expected %3)").arg(name, value, expected));
}

// The match is exact, case included: "Year" is refused for --group. The texts passed over are
// gathered on the way, so without a match they are the full list for the message.
template <size_t N>
int choiceOf(const std::array<Choice, N> &choices, const QString &name, const QString &value)
{
    QStringList texts;
    for (const Choice &choice : choices) {
        if (value == QLatin1String(choice.text))
            return choice.value;
        texts << QLatin1String(choice.text);
    }
    badValue(name, value, texts.join(QStringLiteral(", ")));
}

int integerOf(const QString &name, const QString &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    // A number beyond 32 bits fails here too, as toInt reports it through ok like a text that is
    // no number.
    if (!ok)
        badValue(name, value, QStringLiteral("an integer ID"));
    return number;
}

QDate dateOf(const QString &name, const QString &value)
{
    const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || value.size() != 10)
        badValue(name, value, QStringLiteral("a date YYYY-MM-DD"));
    return date;
}

// A separator that would break a line or a number apart is refused: a control character, a
// digit or the minus sign.
QChar characterOf(const QString &name, const QString &value)
{
    // The length is tested first because at(0) needs a character. It counts UTF-16 units, so a
    // character beyond U+FFFF has length 2 and is refused.
    if (value.size() != 1 || value.at(0).category() == QChar::Other_Control ||
        value.at(0).isDigit() || value.at(0) == u'-')
        badValue(name, value,
                 QStringLiteral("one character, not a digit, \"-\" or a control character"));
    return value.at(0);
}

constexpr std::array kGroups{Choice{"total", 1}, Choice{"year", 2}, Choice{"month", 3}};
constexpr std::array kOpers{Choice{"all", 0}, Choice{"negatives", 1}, Choice{"positives", 2}};
constexpr std::array kOrders{Choice{"acc-per", 0}, Choice{"per-acc", 1}};
constexpr std::array kFormats{Choice{"tsv", CliOptions::Tsv}, Choice{"csv", CliOptions::Csv}};
// Without --type the operation stays -1, which none of these texts gives.
constexpr std::array kTypes{Choice{"0", 0}, Choice{"1", 1}, Choice{"2", 2}, Choice{"3", 3},
                            Choice{"4", 4}};

// The table is built on the first call and kept until the program ends, so the reference ruleOf
// hands out stays valid. The size must match the entries: a larger one would add rules with a null
// name and an empty setter. An option given twice runs its setter twice, and the last value
// stands.
const std::array<OptionRule, 14> &optionRules()
{
    using O = CliOptions;
    using S = const QString &;
    using V = const OptionValue &;
    static const std::array<OptionRule, 14> specs{{
        {"--db", ToAll, [](O &o, S, V v) { o.dataFile = v.bytes; }},
        {"--group", ToStats, [](O &o, S n, V v) { o.group = choiceOf(kGroups, n, v.text); }},
        {"--oper", ToStats, [](O &o, S n, V v) { o.oper = choiceOf(kOpers, n, v.text); }},
        {"--order", ToStats, [](O &o, S n, V v) { o.order = choiceOf(kOrders, n, v.text); }},
        {"--currency", ToStats, [](O &o, S n, V v) { o.displayCurrency = integerOf(n, v.text); }},
        {"--account", ToReports, [](O &o, S n, V v) { o.account = integerOf(n, v.text); }},
        {"--from", ToReports, [](O &o, S n, V v) { o.from = dateOf(n, v.text); }},
        {"--to", ToReports, [](O &o, S n, V v) { o.to = dateOf(n, v.text); }},
        {"--currency-filter", ToReports,
         [](O &o, S n, V v) { o.currencyFilter = integerOf(n, v.text); }},
        {"--type", ToReports, [](O &o, S n, V v) { o.operation = choiceOf(kTypes, n, v.text); }},
        {"--search", ToReports, [](O &o, S, V v) { o.search = v.text; }},
        {"--format", ToList,
         [](O &o, S n, V v) { o.format = CliOptions::Format(choiceOf(kFormats, n, v.text)); }},
        {"--decimal", ToReports,
         [](O &o, S n, V v) { o.decimalSeparator = characterOf(n, v.text); }},
        {"--thousands", ToReports,
         [](O &o, S n, V v) { o.thousandsSeparator = characterOf(n, v.text); }},
    }};
    return specs;
}

struct CommandWord
{
    const char *word;
    CliOptions::Command command;
    Applies applies;
};

constexpr std::array kCommands{CommandWord{"stats", CliOptions::Stats, ToStats},
                               CommandWord{"list", CliOptions::List, ToList},
                               CommandWord{"check", CliOptions::Check, ToCheck}};

const CommandWord &commandOf(const QString &word)
{
    for (const CommandWord &command : kCommands) {
        if (word == QLatin1String(command.word))
            return command;
    }
    // An option in first place, as in "--db FILE list", gets a message about the order instead of
    // one about an unknown command.
    if (word.startsWith(u'-'))
        throw CliError(QStringLiteral("the command (stats, list or check) comes first"));
    throw CliError(QStringLiteral("unknown command %1 (expected stats, list or check)").arg(word));
}

const OptionRule &ruleOf(const QString &name, const CommandWord &command)
{
    for (const OptionRule &rule : optionRules()) {
        if (name != QLatin1String(rule.name))
            continue;
        if (!(rule.applies & command.applies))
            throw CliError(QStringLiteral("option %1 does not apply to %2")
                               .arg(name, QLatin1String(command.word)));
        return rule;
    }
    throw CliError(QStringLiteral("unknown option %1 (see ledgora-cli --help)").arg(name));
}

} // namespace

CliOptions ParseCliOptions(const QList<QByteArray> &arguments)
{
    CliOptions options;
    const auto isHelp = [](const QByteArray &word) { return word == "--help" || word == "-h"; };
    // Default options carry the command Help, so they can be returned as they are, without --db.
    if (!arguments.isEmpty() && isHelp(arguments.first()))
        return options;
    if (arguments.isEmpty())
        throw CliError(QStringLiteral("missing command (see ledgora-cli --help)"));
    const CommandWord &command = commandOf(QString::fromUtf8(arguments.first()));
    options.command = command.command;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Help in an option's place drops what was read so far. A mistake in an earlier argument
        // has already thrown by then, and in "--search --help" the word is the value and does not
        // get here.
        if (isHelp(arguments.at(i)))
            return CliOptions();
        QByteArray word = arguments.at(i);
        OptionValue value;
        // The first equals sign splits the word, so "--search=a=b" searches for "a=b".
        const qsizetype equals = word.indexOf('=');
        const bool valueInline = word.startsWith("--") && equals > 0;
        if (valueInline) {
            value.bytes = word.mid(equals + 1);
            word.truncate(equals);
        }
        const QString name = QString::fromUtf8(word);
        if (!name.startsWith(QStringLiteral("--")))
            throw CliError(QStringLiteral("unexpected argument \"%1\"").arg(name));
        const OptionRule &rule = ruleOf(name, command);
        if (!valueInline) {
            // The next argument is the value whatever it looks like: "--search --from" searches
            // for "--from". Advancing i here also keeps the loop from reading the value as an
            // option.
            if (++i >= arguments.size())
                throw CliError(QStringLiteral("option %1 needs a value").arg(name));
            value.bytes = arguments.at(i);
        }
        value.text = QString::fromUtf8(value.bytes);
        rule.set(options, name, value);
    }
    // This also catches an empty name, as "--db=" gives.
    if (options.dataFile.isEmpty())
        throw CliError(QStringLiteral("missing --db FILE"));
    return options;
}
