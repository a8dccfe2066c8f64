#pragma once

#include <functional>

#include <QString>

// Start-up steps that run before the main window exists.
namespace Startup {

// Reads "ApplicationLook", the executable folder and the locale separators into App().
void ReadProcessValues();

// "Ledgora.db" in the executable folder, or in the per-user data folder (created when missing)
// when the executable folder is not writable.
QString DefaultDataFile(const QString &executableFolder);

// The file named by "NombreBase" when it can be opened for reading, else the default file.
QString ChosenDataFile(const QString &executableFolder);

// How start-up's choice of the data file ended: with it open, or held by another Ledgora window
// (`path`), or with no file that could be used.
struct StartupFile
{
    enum Status { Opened, Held, None };
    Status status = None;
    QString path;
};

// Opens the chosen data file. When the file named in the settings is missing or cannot be used,
// the default file is tried next, when it is another file, and `report` gets a message that
// names both files and says why; each failure that ends the start is reported too.
StartupFile OpenStartupDataFile(const QString &executableFolder,
                                const std::function<void(const QString &)> &report);

} // namespace Startup
