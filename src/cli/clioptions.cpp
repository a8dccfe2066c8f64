#include "cli/clioptions.h"

#include <array>
#include <functional>

#include "cli/clierror.h"

namespace {

enum Applies { ToStats = 1, ToList = 2, ToBoth = 3 };

using Setter = std::function<void(CliOptions &, const QString &name, const QString &value)>;

struct OptionRule
{
    const char *name;
    Applies applies;
    Setter set;
};

struct Choice
{
    const char *text;
    int value;
};

[[noreturn]] void badValue(const QString &name, const QString &value, const QString &expected)
{
    throw CliError(
        QStringLiteral("bad value for %1: \"%2\" (expected %3)").arg(name, value, expected));
}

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

QChar characterOf(const QString &name, const QString &value)
{
    if (value.size() != 1)
        badValue(name, value, QStringLiteral("one character"));
    return value.at(0);
}

constexpr std::array kGroups{Choice{"total", 1}, Choice{"year", 2}, Choice{"month", 3}};
constexpr std::array kOpers{Choice{"all", 0}, Choice{"negatives", 1}, Choice{"positives", 2}};
constexpr std::array kOrders{Choice{"acc-per", 0}, Choice{"per-acc", 1}};
constexpr std::array kFormats{Choice{"tsv", CliOptions::Tsv}, Choice{"csv", CliOptions::Csv}};
constexpr std::array kTypes{Choice{"0", 0}, Choice{"1", 1}, Choice{"2", 2}, Choice{"3", 3},
                            Choice{"4", 4}};

const std::array<OptionRule, 14> &optionRules()
{
    using O = CliOptions;
    using S = const QString &;
    static const std::array<OptionRule, 14> specs{{
        {"--db", ToBoth, [](O &o, S, S v) { o.dataFile = v; }},
        {"--group", ToStats, [](O &o, S n, S v) { o.group = choiceOf(kGroups, n, v); }},
        {"--oper", ToStats, [](O &o, S n, S v) { o.oper = choiceOf(kOpers, n, v); }},
        {"--order", ToStats, [](O &o, S n, S v) { o.order = choiceOf(kOrders, n, v); }},
        {"--currency", ToStats, [](O &o, S n, S v) { o.displayCurrency = integerOf(n, v); }},
        {"--account", ToBoth, [](O &o, S n, S v) { o.account = integerOf(n, v); }},
        {"--from", ToBoth, [](O &o, S n, S v) { o.from = dateOf(n, v); }},
        {"--to", ToBoth, [](O &o, S n, S v) { o.to = dateOf(n, v); }},
        {"--currency-filter", ToBoth, [](O &o, S n, S v) { o.currencyFilter = integerOf(n, v); }},
        {"--type", ToBoth, [](O &o, S n, S v) { o.operation = choiceOf(kTypes, n, v); }},
        {"--search", ToBoth, [](O &o, S, S v) { o.search = v; }},
        {"--format", ToList,
         [](O &o, S n, S v) { o.format = CliOptions::Format(choiceOf(kFormats, n, v)); }},
        {"--decimal", ToBoth, [](O &o, S n, S v) { o.decimalSeparator = characterOf(n, v); }},
        {"--thousands", ToBoth, [](O &o, S n, S v) { o.thousandsSeparator = characterOf(n, v); }},
    }};
    return specs;
}

const OptionRule &ruleOf(const QString &name, CliOptions::Command command)
{
    for (const OptionRule &rule : optionRules()) {
        if (name != QLatin1String(rule.name))
            continue;
        const Applies needed = command == CliOptions::Stats ? ToStats : ToList;
        if (!(rule.applies & needed))
            throw CliError(QStringLiteral("option %1 does not apply to %2")
                               .arg(name, command == CliOptions::Stats ? "stats" : "list"));
        return rule;
    }
    throw CliError(QStringLiteral("unknown option %1 (see ledgora-cli --help)").arg(name));
}

CliOptions::Command commandOf(const QString &word)
{
    if (word == QLatin1String("stats"))
        return CliOptions::Stats;
    if (word == QLatin1String("list"))
        return CliOptions::List;
    if (word.startsWith(u'-'))
        throw CliError(QStringLiteral("the command (stats or list) comes first"));
    throw CliError(QStringLiteral("unknown command %1 (expected stats or list)").arg(word));
}

} // namespace

CliOptions ParseCliOptions(const QStringList &arguments)
{
    CliOptions options;
    const auto isHelp = [](const QString &word) {
        return word == QLatin1String("--help") || word == QLatin1String("-h");
    };
    if (!arguments.isEmpty() && isHelp(arguments.first()))
        return options;
    if (arguments.isEmpty())
        throw CliError(QStringLiteral("missing command (see ledgora-cli --help)"));
    options.command = commandOf(arguments.first());
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString name = arguments.at(i);
        if (isHelp(name))
            return CliOptions();
        QString value;
        const qsizetype equals = name.indexOf(u'=');
        const bool valueInline = name.startsWith(QStringLiteral("--")) && equals > 0;
        if (valueInline) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        if (!name.startsWith(QStringLiteral("--")))
            throw CliError(QStringLiteral("unexpected argument \"%1\"").arg(name));
        const OptionRule &rule = ruleOf(name, options.command);
        if (!valueInline) {
            if (++i >= arguments.size())
                throw CliError(QStringLiteral("option %1 needs a value").arg(name));
            value = arguments.at(i);
        }
        rule.set(options, name, value);
    }
    if (options.dataFile.isEmpty())
        throw CliError(QStringLiteral("missing --db FILE"));
    return options;
}
