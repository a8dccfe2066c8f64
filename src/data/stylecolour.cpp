#include "data/stylecolour.h"

#include <algorithm>
#include <iterator>

namespace {

struct LookColour
{
    int look;
    RgbColour colour;
};

constexpr LookColour kLookColours[] = {
    {210, {212, 208, 200}}, // classic three-dimensional face
    {211, {246, 244, 242}}, // Office XP light grey
    {212, {236, 233, 216}}, // Windows XP beige
    {213, {221, 236, 254}}, // Office 2003 light blue
    {214, {238, 237, 229}}, // Visual Studio 2005 warm grey
    {215, {227, 239, 255}}, {216, {220, 222, 224}}, {217, {240, 241, 242}}, {218, {195, 202, 217}},
};

constexpr int kDefaultLook = 215;

} // namespace

RgbColour StyleColour(int look)
{
    const auto find = [](int wanted) {
        return std::find_if(std::begin(kLookColours), std::end(kLookColours),
                            [wanted](const LookColour &c) { return c.look == wanted; });
    };
    auto it = find(look);
    if (it == std::end(kLookColours))
        it = find(kDefaultLook);
    return it->colour;
}
