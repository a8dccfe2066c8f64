#pragma once

// A colour as red, green, blue (0-255), for the core that has no QColor.
struct RgbColour
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const RgbColour &, const RgbColour &) = default;
};

// The background of forms, dialogs and their labels under a visual style (the look command
// numbers 210 to 218); any other number gets the blue look's colour, the default look.
RgbColour StyleColour(int look);
