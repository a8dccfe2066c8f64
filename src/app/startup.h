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

// Opens the chosen data file; a file that fails is reported through `report` (a message naming
// the file and the error) and the default file is tried next, when it is another file.
// Returns false when no data file could be opened.
bool OpenStartupDataFile(const QString &executableFolder,
                         const std::function<void(const QString &)> &report);

} // namespace Startup
