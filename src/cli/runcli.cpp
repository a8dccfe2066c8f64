#include "cli/runcli.h"

#include "cli/clidatafile.h"
#include "cli/clierror.h"
#include "cli/clioptions.h"
#include "cli/clireports.h"
#include "cli/dataview.h"
#include "cli/helptext.h"
#include "data/cppsqlite3.h"
#include "data/localeseparators.h"

namespace {

constexpr int kFailure = 2;

// The locale's separators as the desktop program reads them, unless the options set them.
std::pair<QChar, QChar> separatorsOf(const CliOptions &options)
{
    const LocaleSeparators system = SystemLocaleSeparators();
    return {options.decimalSeparator.value_or(system.decimal),
            options.thousandsSeparator.value_or(system.thousands)};
}

void report(const CliOptions &options, std::FILE *out)
{
    OpenExistingDataFile(options.dataFile);
    const auto [decimal, thousands] = separatorsOf(options);
    DataView view(options, decimal, thousands);
    if (options.command == CliOptions::Stats)
        WriteStats(view, options, out);
    else
        WriteList(view, options, out);
}

int fail(std::FILE *err, QString message)
{
    message.replace(u'\n', u' ');
    std::fprintf(err, "ledgora-cli: %s\n", message.toUtf8().constData());
    return kFailure;
}

} // namespace

int RunCli(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    try {
        const CliOptions options = ParseCliOptions(arguments);
        if (options.command == CliOptions::Help) {
            std::fputs(HelpText(), out);
            return 0;
        }
        report(options, out);
        return std::fflush(out) == 0 ? 0 : fail(err, QStringLiteral("cannot write the report"));
    } catch (const CliError &e) {
        return fail(err, QString::fromUtf8(e.what()));
    } catch (const CppSQLite3Exception &e) {
        return fail(err, e.errorMessage());
    }
}
