/*
 * Builds the ribbon's widgets from a fixed table and a range of look numbers, and turns clicks
 * into command numbers. The constructor makes the look actions first, then the tab row with its
 * two menus, then the panels; both menus share those actions, so one tick serves them both. Each
 * element's button is kept in a hash under its command. State comes back from outside through
 * setChecked and setCurrentLook, which emit no command, so an answer to a command cannot start
 * another.
 */
#include "shell/custribbon.h"

#include <array>

#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>

#include "data/stringtable.h"
#include "shell/looks.h"
#include "shell/navigationicons.h"

namespace {

// The kind also decides how a panel is laid out: check boxes stand in a column, buttons in a row.
enum class ElementKind { Button, CheckBox };

// The category's elements in panel order; a tooltip number names a text "description\nname".
struct RibbonElement
{
    // The string table number of the panel's title, and the key by which neighbouring elements are
    // grouped.
    int panelNumber;
    // Sent with commandTriggered and used as the key in m_buttons, so it must be unique in the
    // table.
    int command;
    int textNumber;
    ElementKind kind;
    // Null for the check boxes, which are made without reading it.
    const char *icon;
    // 0 means that the tooltip repeats the button's own text.
    int tooltipNumber;
};

constexpr int kCategoryNumber = 124;
constexpr int kStyleButtonNumber = 286;

// Elements of one panel must stand next to each other: createPanels starts a new panel whenever
// the number changes, so a stray row would get a second panel with the same title.
constexpr std::array kElements{
    RibbonElement{113, 3000, 114, ElementKind::Button, "new-file", 3000},
    RibbonElement{113, 3001, 115, ElementKind::Button, "open-file", 3001},
    RibbonElement{113, 3002, 116, ElementKind::Button, "save-as", 3002},
    RibbonElement{113, 3010, 3011, ElementKind::Button, "restore-backup", 3010},
    RibbonElement{113, 3005, 3006, ElementKind::Button, "check-file", 3005},
    RibbonElement{3100, 3101, 3102, ElementKind::Button, "import-csv", 3101},
    RibbonElement{112, 59393, 289, ElementKind::CheckBox, nullptr, 0},
    RibbonElement{112, 221, 295, ElementKind::CheckBox, nullptr, 0},
    RibbonElement{117, 3003, 119, ElementKind::Button, "about", 0},
    RibbonElement{117, 3004, 118, ElementKind::Button, "help", 0},
};

// Both parts are escaped, so that < or & in a text is shown and not read as markup.
QString RichTooltip(const QString &name, const QString &description)
{
    return QStringLiteral("<b>%1</b><br>%2").arg(name.toHtmlEscaped(), description.toHtmlEscaped());
}

// A "description\nname" text as a tooltip with the name as its title.
QString TooltipFromText(const QString &text)
{
    // The last break counts, so the description may have several lines. In "Opens a file\nOpen" it
    // is at 12: the title is "Open" and the rest is the description. A text without a break is
    // returned as it is.
    const qsizetype split = text.lastIndexOf(u'\n');
    if (split < 0)
        return text;
    return RichTooltip(text.mid(split + 1), text.left(split));
}

QWidget *CreatePanel(const QString &title, QLayout *content)
{
    auto *panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->setSpacing(2);
    layout->addLayout(content, 1);
    auto *caption = new QLabel(title);
    caption->setAlignment(Qt::AlignCenter);
    // Disabled just to have the title drawn in the muted text colour.
    caption->setEnabled(false);
    layout->addWidget(caption);
    return panel;
}

} // namespace

CCustRibbon::CCustRibbon(QWidget *parent) : QWidget(parent), m_looks(new QActionGroup(this))
{
    setObjectName(QStringLiteral("ribbon"));
    // A tick, not a radio dot, marks the current look; setCurrentLook keeps it on one.
    m_looks->setExclusive(false);
    // A look's number is at once the number of its text, the data that commandTriggered sends and
    // the end of its object name.
    for (int look = kFirstLook; look <= kLastLook; ++look) {
        QAction *action = m_looks->addAction(LoadText(look));
        action->setCheckable(true);
        action->setData(look);
        action->setObjectName(QStringLiteral("look%1").arg(look));
    }
    // One connection covers both menus, as they show the same actions. The signal comes when the
    // user picks an action, not from setChecked.
    connect(m_looks, &QActionGroup::triggered, this,
            [this](QAction *action) { emit commandTriggered(action->data().toInt()); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Must come after the loop above: the menus take over the look actions that exist at this
    // point. It also creates m_applicationMenu, which setRecentFiles uses without a test.
    layout->addWidget(createTabRow());
    layout->addWidget(createPanels());
}

// A command that has no button is ignored. setChecked does not raise clicked, so the tick can be
// set from a command's handler without repeating the command.
void CCustRibbon::setChecked(int command, bool checked)
{
    if (QAbstractButton *button = m_buttons.value(command))
        button->setChecked(checked);
}

// Ticks the match and clears the others, which the group does not do as it is not exclusive. A
// number that no action has leaves no look ticked.
void CCustRibbon::setCurrentLook(int look)
{
    for (QAction *action : m_looks->actions())
        action->setChecked(action->data().toInt() == look);
}

void CCustRibbon::setRecentFiles(RecentFilesSource source)
{
    m_applicationMenu->setRecentFiles(std::move(source));
}

void CCustRibbon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Window);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, face.lighter(106));
    gradient.setColorAt(1, face.darker(104));
    painter.fillRect(rect(), gradient);
    painter.setPen(face.darker(130));
    // Height and width count from 1 but pixels from 0: in a ribbon 100 high the line lies at 99,
    // its last row.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

QWidget *CCustRibbon::createTabRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 0);

    auto *applicationButton = new QToolButton;
    applicationButton->setObjectName(QStringLiteral("applicationButton"));
    applicationButton->setIcon(FrameIcon(QStringLiteral("ledgora")));
    applicationButton->setIconSize(QSize(24, 24));
    applicationButton->setAutoRaise(true);
    applicationButton->setPopupMode(QToolButton::InstantPopup);
    m_applicationMenu = new CApplicationMenu(m_looks->actions(), this);
    connect(m_applicationMenu, &CApplicationMenu::recentFileChosen, this,
            &CCustRibbon::recentFileChosen);
    applicationButton->setMenu(m_applicationMenu);
    layout->addWidget(applicationButton);

    auto *tabs = new QTabBar;
    tabs->setObjectName(QStringLiteral("ribbonTabs"));
    tabs->setDrawBase(false);
    tabs->addTab(LoadText(kCategoryNumber));
    layout->addWidget(tabs, 0, Qt::AlignBottom);
    layout->addStretch(1);

    auto *styleButton = new QToolButton;
    styleButton->setObjectName(QStringLiteral("styleButton"));
    styleButton->setText(LoadText(kStyleButtonNumber));
    styleButton->setIcon(FrameIcon(QStringLiteral("window-styles")));
    styleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    styleButton->setToolTip(
        RichTooltip(QStringLiteral("Change Style"), QStringLiteral("Choose Style")));
    styleButton->setAutoRaise(true);
    styleButton->setPopupMode(QToolButton::InstantPopup);
    // This menu starts at kFirstOfficeLook, while the application menu above lists all the looks.
    styleButton->setMenu(createLookMenu(kFirstOfficeLook));
    layout->addWidget(styleButton);
    return row;
}

QWidget *CCustRibbon::createPanels()
{
    auto *area = new QWidget;
    auto *layout = new QHBoxLayout(area);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(4);
    // The inner loop does the counting. From 0 it takes rows 0 to 4 for panel 113, then row 5 for
    // 3100, 6 and 7 for 112, and 8 and 9 for 117, which ends both loops at 10. It takes at least
    // the row that gave the number, so the outer loop always advances.
    for (int i = 0; i < int(kElements.size());) {
        const int panelNumber = kElements[i].panelNumber;
        // The first element decides for the whole panel, so the two kinds should not be mixed
        // under one number.
        const bool checkBoxes = kElements[i].kind == ElementKind::CheckBox;
        QBoxLayout *content = checkBoxes ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                         : static_cast<QBoxLayout *>(new QHBoxLayout);
        for (; i < int(kElements.size()) && kElements[i].panelNumber == panelNumber; ++i)
            content->addWidget(createElement(i));
        // Takes up the spare height, so that the boxes stay together at the top.
        if (checkBoxes)
            content->addStretch(1);
        layout->addWidget(CreatePanel(LoadText(panelNumber), content));
    }
    layout->addStretch(1);
    return area;
}

QAbstractButton *CCustRibbon::createElement(int index)
{
    const RibbonElement &element = kElements[index];
    QAbstractButton *button = nullptr;
    if (element.kind == ElementKind::CheckBox) {
        button = new QCheckBox(LoadText(element.textNumber));
    } else {
        auto *tool = new QToolButton;
        tool->setText(LoadText(element.textNumber));
        tool->setIcon(FrameIcon(QString::fromLatin1(element.icon)));
        tool->setIconSize(QSize(32, 32));
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setAutoRaise(true);
        button = tool;
    }
    // For a check box the frame sets the tick afterwards from what the command did.
    connect(button, &QAbstractButton::clicked, this,
            [this, element] { emit commandTriggered(element.command); });
    button->setObjectName(QStringLiteral("command%1").arg(element.command));
    button->setToolTip(element.tooltipNumber ? TooltipFromText(LoadText(element.tooltipNumber))
                                             : button->text());
    // What setChecked looks up later; a second element with the same command would take this one's
    // place.
    m_buttons.insert(element.command, button);
    return button;
}

// Adds the shared actions themselves, not copies, so the tick and the triggered signal need
// nothing more here. Looks numbered below firstLook are left out.
QMenu *CCustRibbon::createLookMenu(int firstLook)
{
    auto *menu = new QMenu(this);
    for (QAction *action : m_looks->actions()) {
        if (action->data().toInt() >= firstLook)
            menu->addAction(action);
    }
    return menu;
}
