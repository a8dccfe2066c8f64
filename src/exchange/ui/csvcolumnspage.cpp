/*
 * Turns the choice of columns into the session's StatementColumns and shows at once how the first
 * lines read with it. Entering the page rebuilds the choices from the column names and then sets
 * them from the session; after that a change in a control runs choiceChanged(), which reads the
 * controls back into the session, maps the sample again and has the wizard ask isComplete(). The
 * date column and its format take a longer way, through showDateFormat(), because the cells
 * themselves limit which formats are possible. m_showing mutes the slots while code fills the
 * controls.
 */
#include "exchange/ui/csvcolumnspage.h"

#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include "data/formatamount.h"
#include "exchange/statementsession.h"

namespace {

// The sample maps with stand-in accounts, to tell money in from money out.
constexpr StatementAccounts kSampleAccounts{1, 2, 3};

// In the order of the entries of m_decimal, whose index picks from here.
constexpr char16_t kDecimalSeparators[] = {u'.', u','};

// The column chosen in a combo whose first entry is "none".
int ChosenColumn(const QComboBox *combo)
{
    // Entry 0 gives -1, the mark for no column, and entry 3 gives column 2. A combo with no
    // current entry gives -2, which the tests for a column, all against 0, also take as none.
    return combo->currentIndex() - 1;
}

int FormatIndex(DateFormat format)
{
    // The combo is filled from kDateFormats in order, so a position in the array is also the
    // entry's index.
    return int(std::find(std::begin(kDateFormats), std::end(kDateFormats), format) -
               std::begin(kDateFormats));
}

} // namespace

CsvColumnsPage::CsvColumnsPage(StatementSession &session, QWidget *parent)
    : QWizardPage(parent), m_session(session), m_date(addColumnChoice("dateColumn")),
      m_dateFormat(new QComboBox), m_dateNote(new QLabel), m_time(addColumnChoice("timeColumn")),
      m_signed(new QRadioButton(tr("One column with a &signed amount:"))),
      m_split(new QRadioButton(tr("Two columns, &debit (money out) and credit (money in):"))),
      m_amount(addColumnChoice("amountColumn")), m_debit(addColumnChoice("debitColumn")),
      m_credit(addColumnChoice("creditColumn")), m_decimal(new QComboBox), m_text(new QListWidget),
      m_sample(new QTableWidget(0, 4))
{
    setTitle(tr("Columns"));
    setSubTitle(tr("Tell which columns hold the date, the amount and the text of each line."));
    m_dateFormat->setObjectName(QStringLiteral("dateFormat"));
    // Shown while the current index is -1, which is how showDateFormat() asks for a choice.
    m_dateFormat->setPlaceholderText(tr("Choose the format"));
    for (DateFormat format : kDateFormats)
        m_dateFormat->addItem(DateFormatName(format));
    m_dateNote->setObjectName(QStringLiteral("dateNote"));
    m_dateNote->setWordWrap(true);
    m_signed->setObjectName(QStringLiteral("signedAmount"));
    m_split->setObjectName(QStringLiteral("debitCredit"));
    m_decimal->setObjectName(QStringLiteral("decimalSeparator"));
    m_decimal->addItem(tr("Point (1,234.56)"));
    m_decimal->addItem(tr("Comma (1.234,56)"));
    m_text->setObjectName(QStringLiteral("textColumns"));
    m_text->setMaximumHeight(110);
    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setHorizontalHeaderLabels({tr("Line"), tr("Date"), tr("Amount"), tr("Text")});
    m_sample->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sample->verticalHeader()->hide();
    m_sample->verticalHeader()->setDefaultSectionSize(19);
    m_sample->horizontalHeader()->setStretchLastSection(true);
    m_sample->setColumnWidth(0, 50);
    m_sample->setColumnWidth(1, 130);
    m_sample->setColumnWidth(2, 100);

    auto *date = new QHBoxLayout;
    date->addWidget(m_date, 1);
    date->addWidget(new QLabel(tr("in the format")));
    date->addWidget(m_dateFormat);
    auto *split = new QHBoxLayout;
    split->addWidget(m_debit, 1);
    split->addWidget(m_credit, 1);
    auto *dateLabel = new QLabel(tr("D&ate:"));
    dateLabel->setBuddy(m_date);
    auto *form = new QFormLayout(this);
    form->addRow(dateLabel, date);
    form->addRow(QString(), m_dateNote);
    form->addRow(tr("&Time:"), m_time);
    form->addRow(m_signed, m_amount);
    form->addRow(m_split, split);
    form->addRow(tr("Decimal se&parator:"), m_decimal);
    form->addRow(tr("Te&xt for the observations:"), m_text);
    form->addRow(tr("The first lines read as:"), m_sample);

    for (QComboBox *combo : {m_time, m_amount, m_debit, m_credit, m_decimal})
        connect(combo, &QComboBox::currentIndexChanged, this, &CsvColumnsPage::choiceChanged);
    connect(m_date, &QComboBox::currentIndexChanged, this, &CsvColumnsPage::dateColumnChanged);
    // activated comes only from the user, unlike currentIndexChanged, so the index set in
    // showDateFormat() is not mistaken for a person's choice.
    connect(m_dateFormat, &QComboBox::activated, this, &CsvColumnsPage::dateFormatPicked);
    // The two radio buttons exclude each other as children of the same page, so a switch either
    // way toggles this one and a second connection would only repeat the work.
    connect(m_signed, &QRadioButton::toggled, this, &CsvColumnsPage::choiceChanged);
    connect(m_text, &QListWidget::itemChanged, this, &CsvColumnsPage::choiceChanged);
}

void CsvColumnsPage::initializePage()
{
    // The file or its format may have changed on the step before, so the entries are made anew
    // before the session's columns are selected among them.
    fillColumnChoices();
    showColumns();
}

bool CsvColumnsPage::isComplete() const
{
    const StatementColumns &c = m_session.columns;
    // Debit and credit must both be chosen and differ: debit 3 with credit 3 is refused, as is
    // debit 3 alone.
    const bool amount = c.amount >= 0 || (c.debit >= 0 && c.credit >= 0 && c.debit != c.credit);
    // The format is tested on the combo and not on the session, because the session still holds
    // some format while the combo stands at -1 waiting for a choice.
    return c.date >= 0 && m_dateFormat->currentIndex() >= 0 && amount;
}

QComboBox *CsvColumnsPage::addColumnChoice(const char *name)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

void CsvColumnsPage::fillColumnChoices()
{
    // Clearing a combo and adding its first entry both change its index; unmuted, choiceChanged()
    // would overwrite the session's columns with "none" before showColumns() reads them.
    m_showing = true;
    const QStringList names = m_session.columnNames();
    for (QComboBox *combo : {m_date, m_time, m_amount, m_debit, m_credit}) {
        combo->clear();
        combo->addItem(combo == m_time ? tr("None: the day at 00:00") : tr("None"));
        for (int column = 0; column < names.size(); ++column)
            combo->addItem(tr("%1. %2").arg(column + 1).arg(names[column]));
    }
    m_text->clear();
    for (int column = 0; column < names.size(); ++column) {
        auto *item = new QListWidgetItem(tr("%1. %2").arg(column + 1).arg(names[column]), m_text);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_showing = false;
}

void CsvColumnsPage::showColumns()
{
    m_showing = true;
    const StatementColumns &c = m_session.columns;
    // One more than the column, to skip the "none" entry: -1 selects entry 0 and column 2 selects
    // entry 3.
    m_date->setCurrentIndex(c.date + 1);
    m_time->setCurrentIndex(c.time + 1);
    m_amount->setCurrentIndex(c.amount + 1);
    m_debit->setCurrentIndex(c.debit + 1);
    m_credit->setCurrentIndex(c.credit + 1);
    // A signed column wins over debit and credit, and with nothing chosen the page starts on the
    // signed amount.
    const bool split = c.amount < 0 && (c.debit >= 0 || c.credit >= 0);
    // A checked exclusive button ignores setChecked(false), so the switch is made by whichever of
    // the two calls passes true.
    m_split->setChecked(split);
    m_signed->setChecked(!split);
    m_decimal->setCurrentIndex(c.decimalSeparator == u',' ? 1 : 0);
    for (int column = 0; column < m_text->count(); ++column)
        m_text->item(column)->setCheckState(c.text.contains(column) ? Qt::Checked : Qt::Unchecked);
    m_showing = false;
    // Runs before choiceChanged(), since the sample uses the session's date format and
    // completeness depends on the combo's index, both of which are settled here.
    showDateFormat();
    choiceChanged();
}

void CsvColumnsPage::choiceChanged()
{
    if (m_showing)
        return;
    StatementColumns &c = m_session.columns;
    c.date = ChosenColumn(m_date);
    c.time = ChosenColumn(m_time);
    const bool split = m_split->isChecked();
    // The side not in use is stored as -1, so the session never keeps a signed column together
    // with debit and credit from this page. The combos keep their entries, and switching back
    // brings the earlier choice up again.
    c.amount = split ? -1 : ChosenColumn(m_amount);
    c.debit = split ? ChosenColumn(m_debit) : -1;
    c.credit = split ? ChosenColumn(m_credit) : -1;
    m_amount->setEnabled(!split);
    m_debit->setEnabled(split);
    m_credit->setEnabled(split);
    // A combo without a current entry has index -1; the lower bound turns that into the point.
    c.decimalSeparator = kDecimalSeparators[std::max(0, m_decimal->currentIndex())];
    // Rebuilt from the ticks, which leaves the columns in ascending order.
    c.text.clear();
    for (int column = 0; column < m_text->count(); ++column) {
        if (m_text->item(column)->checkState() == Qt::Checked)
            c.text << column;
    }
    showSample();
    emit completeChanged();
}

void CsvColumnsPage::dateColumnChanged()
{
    if (m_showing)
        return;
    // The earlier choice was made for the cells of another column.
    m_session.dateFormatChosen = false;
    // Stored ahead of choiceChanged() because showDateFormat() reads the cells of the session's
    // date column.
    m_session.columns.date = ChosenColumn(m_date);
    showDateFormat();
    choiceChanged();
}

void CsvColumnsPage::dateFormatPicked()
{
    m_session.columns.dateFormat = kDateFormats[m_dateFormat->currentIndex()];
    m_session.dateFormatChosen = true;
    // Checks the pick against the cells. If they read in just one format, that one replaces the
    // pick; if they read in several and the pick is not among them, the combo goes back to asking.
    showDateFormat();
    choiceChanged();
}

// Takes the format the cells show; when they read in several, asks for one unless a person
// chose it already.
void CsvColumnsPage::showDateFormat()
{
    StatementColumns &c = m_session.columns;
    const auto likely = LikelyDateFormats(ColumnCells(m_session.dataRecords(), c.date));
    // A chosen format counts only while the cells can be read in it; one remembered from an
    // earlier statement may not fit this column.
    const bool known = std::find(likely.begin(), likely.end(), c.dateFormat) != likely.end();
    bool asked = false;
    if (likely.size() == 1) {
        c.dateFormat = likely.front();
    } else if (likely.size() > 1 && !(m_session.dateFormatChosen && known)) {
        asked = true;
    }
    // -1 brings up the placeholder and keeps the page incomplete until a format is picked. The
    // session's format is left untouched meanwhile.
    m_dateFormat->setCurrentIndex(asked ? -1 : FormatIndex(c.dateFormat));
    // Tested first, since without a column there are no dates to judge and the other notes would
    // mislead.
    if (c.date < 0)
        m_dateNote->setText(tr("Choose the column that holds the date of each line."));
    else if (likely.empty())
        m_dateNote->setText(tr("No line of this column reads as a date."));
    else if (likely.size() > 1)
        m_dateNote->setText(tr("These dates read as %1 and as %2: choose the right format.")
                                .arg(DateFormatName(likely[0]), DateFormatName(likely[1])));
    else
        m_dateNote->clear();
}

void CsvColumnsPage::showSample()
{
    const auto data = m_session.dataRecords();
    // Copied because dataRecords() gives pointers while the mapping takes records; only the first
    // few are mapped, as this runs on each change of a control.
    std::vector<CsvRecord> first;
    for (size_t i = 0; i < data.size() && i < size_t(kSampleLines); ++i)
        first.push_back(*data[i]);
    const auto lines = MapStatement(first, false, m_session.columns, kSampleAccounts);
    const bool formatKnown = m_dateFormat->currentIndex() >= 0;
    m_sample->setRowCount(int(lines.size()));
    for (int row = 0; row < int(lines.size()); ++row) {
        const StatementLine &line = lines[size_t(row)];
        // A mapped line tells its direction by its accounts, not by a sign. A payment of 12.50
        // from the sample's bank account is therefore shown as -12.50, and one to it as 12.50.
        const bool out = line.record.ACCFROM == kSampleAccounts.bank;
        // A line that could not be read shows its fault in place of the date and leaves the amount
        // empty, as its record has no value to rely on.
        const QStringList cells{
            QString::number(line.line), line.fault.isEmpty() ? line.record.DATE : line.fault,
            line.fault.isEmpty() ? FormatAmount(out ? -line.record.VALUE : line.record.VALUE, 2)
                                 : QString(),
            line.record.OBSERVATIONS.simplified()};
        for (int column = 0; column < cells.size(); ++column)
            m_sample->setItem(row, column, new QTableWidgetItem(cells[column]));
        m_sample->item(row, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}
