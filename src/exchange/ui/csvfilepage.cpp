/*
 * Reads the chosen file into the session and lets the user correct the format found for it. A path
 * arrives by typing, by Enter or from the file dialog, and goes through loadFile(), which has the
 * session read the file and then shows the resulting format and preview. A change of encoding,
 * separator or header goes the other way: formatChosen() passes all three to the session and
 * redraws the preview. m_loaded decides whether the format can be changed and the page completed,
 * and m_showing keeps showFormat() from setting off formatChosen().
 */
#include "exchange/ui/csvfilepage.h"

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "exchange/statementsession.h"
#include "shell/filechooser.h"

namespace {

struct SeparatorChoice
{
    char16_t separator;
    const char *text;
};

// The combo is filled in this order and formatChosen() uses its index here, so entries may be
// added or moved in this table alone.
constexpr std::array kSeparators{SeparatorChoice{u',', "Comma ( , )"},
                                 SeparatorChoice{u';', "Semicolon ( ; )"},
                                 SeparatorChoice{u'\t', "Tab"}};

struct EncodingChoice
{
    TextEncoding encoding;
    const char *text;
};

// Encoding names are the same in each language, so unlike the separators they are shown without
// tr().
constexpr std::array kEncodings{EncodingChoice{TextEncoding::Utf8, "UTF-8"},
                                EncodingChoice{TextEncoding::Windows1252, "Windows-1252"}};

} // namespace

CsvFilePage::CsvFilePage(StatementSession &session, const std::vector<StatementProfile> &profiles,
                         QWidget *parent)
    : QWizardPage(parent), m_session(session), m_profiles(profiles), m_path(new QLineEdit),
      m_encoding(new QComboBox), m_separator(new QComboBox),
      m_header(new QCheckBox(tr("The first line names the &columns"))), m_status(new QLabel),
      m_preview(new QTableWidget)
{
    setTitle(tr("File and format"));
    setSubTitle(tr("Choose the CSV file your bank exported. Check that the table below shows "
                   "its columns as they should be."));
    m_path->setObjectName(QStringLiteral("filePath"));
    m_encoding->setObjectName(QStringLiteral("encoding"));
    m_separator->setObjectName(QStringLiteral("separator"));
    m_header->setObjectName(QStringLiteral("headerLine"));
    m_preview->setObjectName(QStringLiteral("preview"));
    for (const EncodingChoice &choice : kEncodings)
        m_encoding->addItem(QString::fromLatin1(choice.text));
    for (const SeparatorChoice &choice : kSeparators)
        m_separator->addItem(tr(choice.text));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_preview->verticalHeader()->setDefaultSectionSize(19);
    m_status->setWordWrap(true);

    auto *browse = new QPushButton(tr("&Browse..."));
    browse->setObjectName(QStringLiteral("browse"));
    auto *fileLabel = new QLabel(tr("&File:"));
    fileLabel->setBuddy(m_path);
    auto *encodingLabel = new QLabel(tr("&Encoding:"));
    encodingLabel->setBuddy(m_encoding);
    auto *separatorLabel = new QLabel(tr("&Separator:"));
    separatorLabel->setBuddy(m_separator);

    auto *layout = new QGridLayout(this);
    layout->addWidget(fileLabel, 0, 0);
    layout->addWidget(m_path, 0, 1, 1, 4);
    layout->addWidget(browse, 0, 5);
    layout->addWidget(encodingLabel, 1, 0);
    layout->addWidget(m_encoding, 1, 1);
    layout->addWidget(separatorLabel, 1, 2);
    layout->addWidget(m_separator, 1, 3);
    layout->addWidget(m_header, 1, 4, 1, 2);
    layout->addWidget(m_status, 2, 0, 1, 6);
    layout->addWidget(m_preview, 3, 0, 1, 6);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(3, 1);

    connect(browse, &QPushButton::clicked, this, &CsvFilePage::browse);
    m_path->installEventFilter(this);
    // editingFinished also comes when the field merely loses focus. Reading the same path again
    // then would put the detected format back over the user's corrections.
    connect(m_path, &QLineEdit::editingFinished, this, [this] {
        if (m_path->text() != m_loadedPath)
            loadFile(m_path->text());
    });
    connect(m_encoding, &QComboBox::currentIndexChanged, this, &CsvFilePage::formatChosen);
    connect(m_separator, &QComboBox::currentIndexChanged, this, &CsvFilePage::formatChosen);
    connect(m_header, &QCheckBox::toggled, this, &CsvFilePage::formatChosen);
    // Nothing is loaded yet, so this disables the format controls and leaves the preview empty.
    showFormat();
}

void CsvFilePage::loadFile(const QString &path)
{
    m_path->setText(path);
    // Kept even when reading fails, so that leaving the field does not repeat the error; Enter
    // still tries again.
    m_loadedPath = path;
    QString error;
    m_loaded = m_session.load(path, m_profiles, error);
    // Set before showFormat(), whose preview replaces it with the number of lines after a
    // successful load but leaves it alone after a failed one.
    m_status->setText(error);
    showFormat();
    emit completeChanged();
}

bool CsvFilePage::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the path field reads the file; it must not also press the dialog's "Next".
    if (watched == m_path && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            loadFile(m_path->text());
            // The event ends here, so the field does not see Enter and sends no editingFinished
            // for it; the file is read once.
            return true;
        }
    }
    return QWizardPage::eventFilter(watched, event);
}

bool CsvFilePage::isComplete() const
{
    // A file that was read but holds only a header, or nothing, does not let the user go on.
    return m_loaded && !m_session.dataRecords().empty();
}

void CsvFilePage::browse()
{
    FileDialogRequest request;
    request.title = tr("Bank statement");
    request.filters = tr("CSV files (*.csv *.txt);;All files (*)");
    // The dialog opens in the folder of the path in the field, or in the home folder when the
    // field is empty.
    request.folder = m_path->text().isEmpty() ? QDir::homePath() : QFileInfo(m_path->text()).path();
    const QString path = ChooseFile(request);
    // An empty path means no file was chosen; the one loaded before stays.
    if (!path.isEmpty())
        loadFile(path);
}

void CsvFilePage::formatChosen()
{
    // Ignores changes made by showFormat() as well as those made while there are no bytes to read
    // again.
    if (m_showing || !m_loaded)
        return;
    CsvFileFormat format;
    format.encoding = kEncodings[size_t(m_encoding->currentIndex())].encoding;
    format.separator = kSeparators[size_t(m_separator->currentIndex())].separator;
    format.header = m_header->isChecked();
    // May also replace the session's columns: a new separator or header line makes it guess them
    // again, while a new encoding alone keeps them.
    m_session.setFormat(format);
    showPreview();
    emit completeChanged();
}

void CsvFilePage::showFormat()
{
    // Unmuted, setting the encoding would send the old separator and header to the session, and
    // the reference below would then show those instead of the format just loaded.
    m_showing = true;
    const CsvFileFormat &format = m_session.format();
    // A format that is not in the table matches nothing and leaves the combo where it was.
    for (size_t i = 0; i < kEncodings.size(); ++i) {
        if (kEncodings[i].encoding == format.encoding)
            m_encoding->setCurrentIndex(int(i));
    }
    for (size_t i = 0; i < kSeparators.size(); ++i) {
        if (format.separator == kSeparators[i].separator)
            m_separator->setCurrentIndex(int(i));
    }
    m_header->setChecked(format.header);
    m_encoding->setEnabled(m_loaded);
    m_separator->setEnabled(m_loaded);
    m_header->setEnabled(m_loaded);
    m_showing = false;
    showPreview();
}

void CsvFilePage::showPreview()
{
    // clear() drops cells and headers but keeps the table's size, so rows and columns are set to 0
    // as well.
    m_preview->clear();
    m_preview->setRowCount(0);
    m_preview->setColumnCount(0);
    // Returns before touching m_status, which may hold the reason why the file could not be read.
    if (!m_loaded)
        return;
    const auto data = m_session.dataRecords();
    if (data.empty())
        m_status->setText(tr("The file holds no lines to import."));
    else
        m_status->setText(data.size() == 1 ? tr("1 line to read.")
                                           : tr("%1 lines to read.").arg(data.size()));
    const int rows = std::min(int(data.size()), kPreviewLines);
    // The width of the widest record, so longer lines lose no field; shorter ones leave their last
    // cells empty.
    m_preview->setColumnCount(m_session.columnCount());
    m_preview->setHorizontalHeaderLabels(m_session.columnNames());
    m_preview->setRowCount(rows);
    QStringList lineNumbers;
    for (int row = 0; row < rows; ++row) {
        // The record's own line number, which differs from the row number as soon as a header or
        // another line is left out.
        lineNumbers << QString::number(data[size_t(row)]->line);
        const QStringList &fields = data[size_t(row)]->fields;
        for (int column = 0; column < fields.size(); ++column)
            m_preview->setItem(row, column, new QTableWidgetItem(fields[column]));
    }
    m_preview->setVerticalHeaderLabels(lineNumbers);
    m_preview->resizeColumnsToContents();
    // One long text must not push the other columns out of view: a column of 400 pixels is cut to
    // 260, one of 90 stays.
    for (int column = 0; column < m_preview->columnCount(); ++column)
        m_preview->setColumnWidth(column, std::min(m_preview->columnWidth(column), 260));
}
