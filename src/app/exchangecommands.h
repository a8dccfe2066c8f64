#pragma once

#include <QObject>

class CMainFrame;

// The commands of the ribbon's "Exchange" panel. "Import CSV..." runs the import dialog with
// the choices remembered per bank account, keeps the new ones and shows the imported
// operations in "Daily input".
class ExchangeCommands : public QObject
{
    Q_OBJECT

  public:
    static constexpr int kImportCsvCommand = 3101;

    explicit ExchangeCommands(CMainFrame &frame);

    void run(int command);

  private:
    void importCsv();

    CMainFrame &m_frame;
};
