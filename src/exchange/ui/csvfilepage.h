#pragma once

#include <vector>

#include <QWizardPage>

#include "exchange/statementprofile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class StatementSession;

// Step 1 of the import: the file, its encoding and separator (detected, changeable), whether
// its first line names the columns, and its first lines as a table.
class CsvFilePage : public QWizardPage
{
    Q_OBJECT

  public:
    static constexpr int kPreviewLines = 20;

    CsvFilePage(StatementSession &session, const std::vector<StatementProfile> &profiles,
                QWidget *parent = nullptr);

    // Reads the file at `path` and shows it; a file that cannot be read is said so.
    void loadFile(const QString &path);
    bool isComplete() const override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void browse();
    void formatChosen();
    void showFormat();
    void showPreview();

    StatementSession &m_session;
    const std::vector<StatementProfile> &m_profiles;
    QLineEdit *m_path;
    QComboBox *m_encoding;
    QComboBox *m_separator;
    QCheckBox *m_header;
    QLabel *m_status;
    QTableWidget *m_preview;
    QString m_loadedPath;
    bool m_loaded = false;
    bool m_showing = false;
};
