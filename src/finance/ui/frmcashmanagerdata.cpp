/*
 * Edits one daily input by placing date and type above three panels, of which at most the one for
 * the selected type is visible. The constructor creates the controls, fills them from the stored
 * record or the clock, and then shows the matching panel; later type changes go through
 * showPanelOfType as well. checks() and save() both ask the shown panel for its fields, so what is
 * checked is also what is written. After saving, the record is handed to the list form.
 */
#include "finance/ui/frmcashmanagerdata.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "data/clock.h"
#include "data/codedvalues.h"
#include "data/datetimetext.h"
#include "finance/dailyinputstatements.h"
#include "finance/ui/accountpicker.h"
#include "finance/ui/frmcashmanager.h"
#include "finance/ui/frmcashmancurrency.h"
#include "finance/ui/frmcashmansingleop.h"
#include "finance/ui/frmcashmantransaction.h"
#include "shell/datefield.h"

namespace {

constexpr int kHelpTopic = 131208;
constexpr int kOperationTypes = 5;
constexpr int kWidth = 360;
constexpr int kPanelTop = 55;
// The panels end where the buttons begin, 80 pixels above the window's bottom.
constexpr int kButtonsFromBottom = 80;
constexpr int kOkLeft = 85;
constexpr int kCancelLeft = 183;
constexpr QSize kButtonSize(90, 26);
constexpr int kLabelLeft = 12;
constexpr int kFieldLeft = 112;

// Turns a panel kind into an index of m_panels, with Transfer at 0. The order in which the
// constructor creates the panels must therefore match the order of the enum.
int panelIndex(DailyInputPanel panel)
{
    return int(panel) - int(DailyInputPanel::Transfer);
}

} // namespace

CFrmCashManagerData::CFrmCashManagerData(CFrmCashManager &form, int id)
    : CEditorBase(tr("Daily Input Information"), kHelpTopic, &form, Layout::Placed), m_form(form),
      m_id(id), m_date(new CDateField(CDateField::Mode::DateTime, this)),
      m_type(new QComboBox(this))
{
    setObjectName(QStringLiteral("dailyInputEditor"));
    m_date->setObjectName(QStringLiteral("date"));
    m_type->setObjectName(QStringLiteral("type"));
    for (int type = 0; type < kOperationTypes; ++type)
        m_type->addItem(OperationTypeText(type), type);
    m_type->setCurrentIndex(0);

    // The picker data is loaded once and shared by the three panels.
    const AccountPickerData accounts = LoadAccountPickerData();
    m_panels = {new CFrmCashManTransaction(accounts, this), new CFrmCashManSingleOp(accounts, this),
                new CFrmCashManCurrency(accounts, this)};
    placeControls();

    if (m_id != 0)
        load();
    else
        m_date->setDateTime(Clock::now());
    // Called directly because the signal is connected only on the next line, so the selection made
    // by load() has not shown a panel yet.
    showPanelOfType();
    connect(m_type, &QComboBox::currentIndexChanged, this, &CFrmCashManagerData::showPanelOfType);
}

void CFrmCashManagerData::placeControls()
{
    const auto labelled = [this](const QString &label, QWidget *field, int top) {
        auto *text = new QLabel(label, this);
        text->setBuddy(field);
        text->setGeometry(kLabelLeft, top, kFieldLeft - kLabelLeft, 22);
        // The fields are 360 - 112 - 12 = 236 pixels wide, leaving the same margin on the right as
        // the labels have on the left.
        field->setGeometry(kFieldLeft, top, kWidth - kFieldLeft - kLabelLeft, 22);
    };
    labelled(tr("&Date:"), m_date, 4);
    labelled(tr("&Type of input:"), m_type, 29);
    for (int i = 0; i < int(m_panels.size()); ++i) {
        // Each panel gets the height of its own kind of editor, less the 55 pixels above it and
        // the 80 below: an editor 300 pixels high leaves 165 for the panel.
        const int height = EditorHeightFor(DailyInputPanel(i + int(DailyInputPanel::Transfer)));
        m_panels[size_t(i)]->setGeometry(0, kPanelTop, kWidth,
                                         height - kPanelTop - kButtonsFromBottom);
    }
    okButton()->resize(kButtonSize);
    cancelButton()->resize(kButtonSize);
    setTabOrder(m_date, m_type);
}

void CFrmCashManagerData::load()
{
    DailyInputRecord record;
    ReadDailyInput(m_id, record);
    const int type = m_type->findData(record.OPERTYPE);
    if (type >= 0)
        m_type->setCurrentIndex(type);
    m_date->setDateTime(ParseDateTimeText(record.DATE));
    const DailyInputPanel panel = PanelOfType(record.OPERTYPE);
    m_panels[size_t(panelIndex(panel == DailyInputPanel::None ? DailyInputPanel::Exchange : panel))]
        ->fill(record);
}

CDailyInputPanel *CFrmCashManagerData::panelOf(int type) const
{
    const DailyInputPanel panel = PanelOfType(type);
    return panel == DailyInputPanel::None ? nullptr : m_panels[size_t(panelIndex(panel))];
}

// Without a selection currentData() is invalid and toInt() would give 0, which is a real operation
// type; hence the separate -1.
int CFrmCashManagerData::selectedType() const
{
    return m_type->currentIndex() < 0 ? -1 : m_type->currentData().toInt();
}

CDailyInputPanel *CFrmCashManagerData::shownPanel() const
{
    return panelOf(selectedType());
}

// Runs at construction, on a change of type and when the window frame changes. With no matching
// panel, shown is null and all the panels are hidden.
void CFrmCashManagerData::showPanelOfType()
{
    CDailyInputPanel *shown = shownPanel();
    for (CDailyInputPanel *panel : m_panels)
        panel->setVisible(panel == shown);
    // The height is the window's, its frame included, as the window manager draws it.
    const int height = EditorHeightFor(PanelOfType(selectedType()));
    // setFixedSize sets the area inside the frame, so the frame is taken off: a height of 300 with
    // margins of 30 and 8 gives 262. Until the frame is known, m_frame is zero and nothing is
    // taken off.
    setFixedSize(kWidth, height - m_frame.top() - m_frame.bottom());
    okButton()->move(kOkLeft, height - kButtonsFromBottom);
    cancelButton()->move(kCancelLeft, height - kButtonsFromBottom);
}

// The window manager frames the window some time after it is shown; the height follows the
// frame from the first paint or activation on.
bool CFrmCashManagerData::event(QEvent *event)
{
    const bool handled = CEditorBase::event(event);
    const QEvent::Type type = event->type();
    const bool framed = type == QEvent::Paint || type == QEvent::WindowActivate;
    // Resizing leads to another paint event; comparing with the stored margins ends that cycle, as
    // the second time they are equal.
    if (framed && windowHandle() && windowHandle()->frameMargins() != m_frame) {
        m_frame = windowHandle()->frameMargins();
        showPanelOfType();
    }
    return handled;
}

// Reports at most one fault, the first that FirstDailyInputFault finds, together with the widget
// to focus. The date belongs to the editor itself; other fields are looked up in the shown panel.
QList<EditorCheck> CFrmCashManagerData::checks() const
{
    DailyInputEditorInput input;
    input.operationType = selectedType();
    CDailyInputPanel *panel = shownPanel();
    if (panel)
        panel->describe(input);
    input.dateValid = m_date->dateTime().has_value();
    const auto fault = FirstDailyInputFault(input);
    if (!fault)
        return {};
    QWidget *focus =
        fault->field == DailyInputField::Date ? m_date : panel->fieldWidget(fault->field);
    return {{true, fault->message, focus}};
}

// Dereferences the date, so it must run only after checks() has accepted the input. The panel adds
// its own fields to a new record, and those it does not write keep their defaults.
void CFrmCashManagerData::save()
{
    DailyInputRecord record;
    record.ID = m_id;
    record.OPERID = m_id;
    record.OPERTYPE = selectedType();
    record.DATE = FormatDateTimeText(*m_date->dateTime());
    if (CDailyInputPanel *panel = shownPanel())
        panel->write(record);
    const bool isNew = m_id == 0;
    if (isNew)
        InsertDailyInput(record);
    else
        UpdateDailyInput(record);
    m_form.PutRecordInList(record, isNew);
}
