#pragma once

#include <QString>

namespace trend {

// The ticks of a value axis: round steps (1, 2 or 5 times a power of ten) and a range that
// starts and ends on a tick.
struct Ticks {
    double min = 0;
    double max = 1;
    double step = 0.2;
    int intervals = 5;  // (max - min) / step: the ticks are intervals + 1
    int decimals = 1;   // digits after the point that tell two neighbouring ticks apart
};

// Round ticks for values from `low` to `high` (in either order), at most `maxIntervals` steps
// (at least 1). The range is widened to the next multiples of the step around the values (a
// value within a float's precision of a multiple counts as on it: samples are floats). Equal
// values (or values closer than a float tells apart) get a range around them; a value that is
// not finite gives 0 to 1.
Ticks roundTicks(double low, double high, int maxIntervals);

// The printf format for the labels of `ticks` ("%.1f"; "%.3g" for numbers too large or small to
// write out).
QString tickLabelFormat(const Ticks& ticks);

// The axis of an on/off series: ticks at 0 and 1 only, and a little room beyond both so a line
// at 0 or 1 is not drawn over the plot's edge.
inline constexpr double kStateMargin = 0.1;

}  // namespace trend
