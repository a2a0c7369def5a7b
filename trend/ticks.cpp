#include "trend/ticks.h"

#include <algorithm>
#include <cmath>

namespace trend {

namespace {

// The relative precision of a float, which samples are.
constexpr double kFloatHair = 1.2e-7;

// The round step of at least `raw`: 1, 2 or 5 times 10^exponent.
double roundStep(double raw, int* exponent) {
    int e = static_cast<int>(std::floor(std::log10(raw)));
    double unit = std::pow(10.0, e);
    // log10 of a power of ten may come out a hair low or high.
    if (unit * 10 <= raw) {
        ++e;
        unit *= 10;
    } else if (unit > raw) {
        --e;
        unit /= 10;
    }
    for (const double m : {1.0, 2.0, 5.0})
        if (m * unit >= raw * (1 - 1e-12)) {
            *exponent = e;
            return m * unit;
        }
    *exponent = e + 1;
    return unit * 10;
}

// The step after `step` in the row 1, 2, 5, 10, 20, ...
double nextStep(double step, int* exponent) {
    return roundStep(step * 1.5, exponent);
}

}  // namespace

Ticks roundTicks(double low, double high, int maxIntervals) {
    maxIntervals = std::max(1, maxIntervals);
    if (!std::isfinite(low) || !std::isfinite(high))
        low = 0, high = 1;
    if (high < low)
        std::swap(low, high);
    // Values closer than a float tells apart are one value.
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if (high - low <= magnitude * 1e-6) {
        const double mid = low / 2 + high / 2;
        const double half = mid != 0 ? std::fabs(mid) * 0.05 : 0.5;
        low = mid - half;
        high = mid + half;
    }
    // A value a float's precision beyond a tick counts as on it (12.1f is 12.1000004): the range
    // is that much narrower at both ends. Samples are floats.
    const double hair = std::max(std::fabs(low), std::fabs(high)) * kFloatHair;
    low += hair;
    high -= hair;
    // Halves first, so a range across the whole of double's span does not overflow.
    const double span = high / 2 - low / 2;
    int exponent = 0;
    double step = roundStep(span / maxIntervals * 2, &exponent);
    Ticks t;
    for (;;) {
        // A rounding error of the division does not add a step.
        const double first = std::floor(low / step + 1e-9);
        const double last = std::ceil(high / step - 1e-9);
        const double intervals = last - first;
        if (intervals <= maxIntervals) {
            t.min = first * step;
            t.max = last * step;
            t.step = step;
            t.intervals = std::max(1, static_cast<int>(intervals));
            if (t.max <= t.min)
                t.max = t.min + step;
            break;
        }
        step = nextStep(step, &exponent);
    }
    t.decimals = std::max(0, -exponent);
    return t;
}

QString tickLabelFormat(const Ticks& ticks) {
    const double magnitude = std::max(std::fabs(ticks.min), std::fabs(ticks.max));
    if (ticks.decimals <= 6 && magnitude < 1e9)
        return QStringLiteral("%.%1f").arg(ticks.decimals);
    // Significant digits from the largest value's first digit down to the step's.
    const int digits = static_cast<int>(std::floor(std::log10(magnitude)) -
                                        std::floor(std::log10(ticks.step) + 1e-9)) +
                       1;
    return QStringLiteral("%.%1g").arg(std::clamp(digits, 1, 15));
}

}  // namespace trend
