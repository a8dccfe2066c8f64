#include "data/stringtable.h"

#include <algorithm>
#include <array>

namespace {

struct NumberedText
{
    int number;
    const char *text; // UTF-8
};

// Sorted by number.
constexpr std::array kTexts{
    NumberedText{128, "Ledgora Utility"},
    NumberedText{386, "All"},
    NumberedText{387, "Base currency"},
};

static_assert(std::is_sorted(kTexts.begin(), kTexts.end(),
                             [](auto a, auto b) { return a.number < b.number; }));

} // namespace

QString LoadText(int number)
{
    const auto it = std::lower_bound(kTexts.begin(), kTexts.end(), number,
                                     [](const NumberedText &t, int n) { return t.number < n; });
    if (it == kTexts.end() || it->number != number)
        return QString();
    return QString::fromUtf8(it->text);
}
