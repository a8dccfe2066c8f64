/*
 * Turns a navigation code into a new screen by looking it up in a constant table of codes and
 * factory functions. Screens that need only their constructor share one template, while daily
 * input has its own factory, which also ties its chart to a setting. Codes 20, 30 and 40 build the
 * same class, but each call makes a separate object.
 */
#include "app/screentable.h"

#include <algorithm>
#include <array>

#include <QWidget>

#include "data/workspace.h"
#include "finance/ui/frmaccounts.h"
#include "finance/ui/frmcashmangen.h"
#include "finance/ui/frmcashmantotals.h"
#include "finance/ui/frmcurrencies.h"
#include "organizer/ui/frmcontacts.h"
#include "organizer/ui/frmcontactstree.h"
#include "organizer/ui/frmnotes.h"
#include "organizer/ui/frmtaskgen.h"
#include "shell/formhost.h"

namespace {

using MakeScreenFunction = QWidget *(*)(FormHost &host);

// A plain function pointer, unlike std::function, lets the whole table be constexpr.
struct ScreenEntry
{
    int code;
    MakeScreenFunction create;
};

// One line per screen: {code, MakeScreen<CFrmSomething>}.
template <class Screen> QWidget *MakeScreen(FormHost &host)
{
    return new Screen(host);
}

// The Stats tab's chart is shown or hidden as the user last left it.
QWidget *MakeDailyInput(FormHost &host)
{
    static const QString kChartSetting = QStringLiteral("StatsChart");
    auto *screen = new CFrmCashManGen(host);
    CFrmCashManTotals *statistics = screen->statistics();
    // Applied before the connection below is made, so the stored value is not written straight
    // back. With nothing stored, the default 1 shows the chart.
    statistics->setChartShown(Workspace::value(kChartSetting, 1).toInt() != 0);
    QObject::connect(statistics, &CFrmCashManTotals::chartShownChanged, statistics,
                     [](bool shown) { Workspace::setValue(kChartSetting, shown ? 1 : 0); });
    return screen;
}

// clang-format off
constexpr std::array kScreens{
    ScreenEntry{10, MakeDailyInput},
    ScreenEntry{11, MakeScreen<CFrmAccounts>},
    ScreenEntry{12, MakeScreen<FrmCurrencies>},
    ScreenEntry{20, MakeScreen<CFrmContactsTree>},
    ScreenEntry{21, MakeScreen<CFrmContacts>},
    ScreenEntry{30, MakeScreen<CFrmContactsTree>},
    ScreenEntry{31, MakeScreen<CFrmNotes>},
    ScreenEntry{40, MakeScreen<CFrmContactsTree>},
    ScreenEntry{41, MakeScreen<CFrmTaskGen>},
};
// clang-format on

} // namespace

QWidget *CreateScreen(int code, FormHost &host)
{
    // The first match wins, so a code belongs in the table once.
    const auto it = std::find_if(kScreens.begin(), kScreens.end(),
                                 [code](const ScreenEntry &s) { return s.code == code; });
    return it == kScreens.end() ? nullptr : it->create(host);
}
