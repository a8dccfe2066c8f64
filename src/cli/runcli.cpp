#include "cli/runcli.h"

#include "cli/clidatafile.h"
#include "cli/clierror.h"
#include "cli/clioptions.h"
#include "cli/clioutput.h"
#include "cli/clireports.h"
#include "cli/dataview.h"
#include "cli/helptext.h"
#include "data/database.h"
#include "data/localeseparators.h"
#include "data/transaction.h"
#include "exchange/datafilecheck.h"

namespace {

constexpr int kFindings = 1;
constexpr int kFailure = 2;

// The locale's separators as the desktop program reads them, unless the options set them;
// the same character for both would make a number unreadable.
std::pair<QChar, QChar> separatorsOf(const CliOptions &options)
{
    const LocaleSeparators system = SystemLocaleSeparators();
    const QChar decimal = options.decimalSeparator.value_or(system.decimal);
    const QChar thousands = options.thousandsSeparator.value_or(system.thousands);
    if (decimal == thousands)
        throw CliError(QStringLiteral("the decimal and thousands separators are both \"%1\" "
                                      "(set --decimal or --thousands)")
                           .arg(decimal));
    return {decimal, thousands};
}

// A report made while rows were left out would not be the one the data file holds.
void refuseLeftOutRows()
{
    const QStringList rows = SharedDb().takeLeftOutRows();
    if (rows.isEmpty())
        return;
    QString message = rows.first();
    if (rows.size() > 1)
        message +=
            QStringLiteral(" (and %1 more rows; see ledgora-cli check)").arg(rows.size() - 1);
    throw CliError(message);
}

void report(const CliOptions &options, std::FILE *out, std::FILE *err)
{
    const auto [decimal, thousands] = separatorsOf(options);
    OpenDataFileToRead(options.dataFile, err);
    ReadAsUpgraded(options.dataFile);
    const ReadTransaction transaction;
    DataView view(options, decimal, thousands);
    refuseLeftOutRows();
    if (options.command == CliOptions::Stats)
        WriteStats(view, options, out);
    else
        WriteList(view, options, out);
}

// The structure is checked on the file itself, the records as the upgrade would leave them.
// Once the structure has findings, records that cannot be read are one more.
int check(const CliOptions &options, std::FILE *out, std::FILE *err)
{
    OpenDataFileToRead(options.dataFile, err);
    QStringList findings;
    {
        const ReadTransaction transaction;
        findings = IntegrityFindings(SharedDb());
    }
    try {
        ReadAsUpgraded(options.dataFile);
        const ReadTransaction transaction;
        findings += RecordFindings(SharedDb());
    } catch (const std::exception &e) {
        if (findings.isEmpty())
            throw;
        findings << QStringLiteral("the records cannot be checked: ") + QString::fromUtf8(e.what());
    }
    CliOutput output(out);
    for (const QString &finding : findings)
        output.append(finding + u'\n');
    output.finish();
    return findings.isEmpty() ? 0 : kFindings;
}

// One line: control characters of the data (a name, a path) become blanks.
int fail(std::FILE *err, QString message)
{
    for (QChar &c : message) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    std::fprintf(err, "ledgora-cli: %s\n", message.toUtf8().constData());
    return kFailure;
}

} // namespace

int RunCli(const QList<QByteArray> &arguments, std::FILE *out, std::FILE *err)
{
    try {
        const CliOptions options = ParseCliOptions(arguments);
        switch (options.command) {
        case CliOptions::Help: {
            CliOutput output(out);
            output.append(HelpText());
            output.finish();
            return 0;
        }
        case CliOptions::Check:
            return check(options, out, err);
        case CliOptions::Stats:
        case CliOptions::List:
            report(options, out, err);
            return 0;
        }
        return kFailure;
    } catch (const CliError &e) {
        return fail(err, QString::fromUtf8(e.what()));
    } catch (const CppSQLite3Exception &e) {
        return fail(err, e.errorMessage());
    }
}
