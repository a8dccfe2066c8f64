#pragma once

struct CsvRecords;

// "Export CSV...": asks for the file through the file chooser (which asks before replacing one)
// and writes the records there. A failure is shown in the message box and leaves no file
// behind; a cancelled dialog writes nothing.
void ExportCsvAsked(const CsvRecords &records);
