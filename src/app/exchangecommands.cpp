/*
 * Runs the CSV import when the frame sends command 3101. The dialog starts from the stored
 * profiles; once it is accepted, the profile it used goes back into the settings, and the daily
 * input screen is either reloaded or selected.
 */
#include "app/exchangecommands.h"

#include "data/appvalues.h"
#include "data/workspace.h"
#include "exchange/ui/frmcsvimport.h"
#include "shell/leftview.h"
#include "shell/mainframe.h"

namespace {

constexpr int kImportCsvCommand = 3101;
constexpr auto kProfilesSetting = "CsvImportProfiles";
constexpr int kDailyInputCode = 10;

std::vector<StatementProfile> StoredProfiles()
{
    return StatementProfilesFromText(Workspace::value(QLatin1String(kProfilesSetting)).toString());
}

void ImportCsv(CMainFrame &frame)
{
    CFrmCsvImport dialog(StoredProfiles(), &frame);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Read again after the dialog rather than reused from before it, so the list written back is
    // based on what the settings hold now.
    std::vector<StatementProfile> profiles = StoredProfiles();
    RememberStatementProfile(profiles, dialog.profile());
    Workspace::setValue(QLatin1String(kProfilesSetting), StatementProfilesText(profiles));
    // The screen shown read its rows before the import.
    if (frame.navigationTree()->selectedCode() == kDailyInputCode)
        frame.ShowDataFile(App().currentDataFile);
    else
        frame.navigationTree()->selectEntry(kDailyInputCode);
}

} // namespace

void ConnectExchangeCommands(CMainFrame &frame)
{
    QObject::connect(&frame, &CMainFrame::exchangeCommandRequested, &frame, [&frame](int command) {
        if (command == kImportCsvCommand)
            ImportCsv(frame);
    });
}
