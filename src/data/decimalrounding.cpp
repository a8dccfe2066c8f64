/*
 * Rounds by writing the value as decimal text and reading that text back, which gives the double
 * nearest to the written digits.
 */
#include "data/decimalrounding.h"

#include <charconv>
#include <cmath>

double RoundToDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // The largest double has 309 integer digits, so long texts can still fail to fit; the value
    // then returns unrounded.
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return value;
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}
