/*
 * Maps a navigation code to a function that builds its screen, by searching a small compile-time
 * table, and answers an unlisted code with an empty widget.
 */
#include "shell/screentable.h"

#include <algorithm>
#include <array>

#include <QWidget>

#include "finance/ui/frmaccounts.h"
#include "finance/ui/frmcurrencies.h"
#include "shell/formhost.h"

namespace {

using ScreenFactory = QWidget *(*)(FormHost &host);

struct ScreenEntry
{
    int code;
    ScreenFactory create;
};

// One line per screen: {code, MakeScreen<CFrmSomething>}.
template <class Screen> QWidget *MakeScreen(FormHost &host)
{
    return new Screen(host);
}

// Each code should stand here once: the search stops at the first match, so a second entry would
// not be reached.
constexpr std::array kScreens{
    ScreenEntry{11, MakeScreen<CFrmAccounts>},
    ScreenEntry{12, MakeScreen<FrmCurrencies>},
};

QWidget *CreatePlaceholder()
{
    // It has no parent, so the receiver must take ownership.
    auto *placeholder = new QWidget;
    placeholder->setObjectName(QStringLiteral("placeholderView"));
    return placeholder;
}

} // namespace

QWidget *CreateScreen(int code, FormHost &host)
{
    const auto it = std::find_if(kScreens.begin(), kScreens.end(),
                                 [code](const ScreenEntry &s) { return s.code == code; });
    return it == kScreens.end() ? CreatePlaceholder() : it->create(host);
}
