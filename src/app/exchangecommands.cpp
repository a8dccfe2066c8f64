#include "app/exchangecommands.h"

#include "app/workspace.h"
#include "data/appvalues.h"
#include "exchange/ui/frmcsvimport.h"
#include "shell/leftview.h"
#include "shell/mainframe.h"

namespace {

constexpr auto kProfilesSetting = "CsvImportProfiles";
constexpr int kDailyInputCode = 10;

std::vector<StatementProfile> StoredProfiles()
{
    return StatementProfilesFromText(Workspace::value(QLatin1String(kProfilesSetting)).toString());
}

} // namespace

ExchangeCommands::ExchangeCommands(CMainFrame &frame) : QObject(&frame), m_frame(frame)
{
    connect(&frame, &CMainFrame::exchangeCommandRequested, this, &ExchangeCommands::run);
}

void ExchangeCommands::run(int command)
{
    if (command == kImportCsvCommand)
        importCsv();
}

void ExchangeCommands::importCsv()
{
    CFrmCsvImport dialog(StoredProfiles(), &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<StatementProfile> profiles = StoredProfiles();
    RememberStatementProfile(profiles, dialog.profile());
    Workspace::setValue(QLatin1String(kProfilesSetting), StatementProfilesText(profiles));
    // The screen shown read its rows before the import.
    if (m_frame.navigationTree()->selectedCode() == kDailyInputCode)
        m_frame.ShowDataFile(App().currentDataFile);
    else
        m_frame.navigationTree()->selectEntry(kDailyInputCode);
}
