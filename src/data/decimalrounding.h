#pragma once

// `value` as it reads back after being written with `decimals` places in fixed-point ("%.5f"
// for 5), independent of the C locale.
double RoundToDecimals(double value, int decimals);
