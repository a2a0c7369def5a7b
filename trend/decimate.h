#pragma once

#include <QList>
#include <QPointF>
#include <vector>

namespace trend {

// The points of one series as lines: each run is drawn as one line; a gap lies between runs.
// x is the time in milliseconds since the epoch, y the value.
using Runs = QList<QList<QPointF>>;

// The smallest and largest value of a block of kBlock samples of one series, and where its
// first and last values are (-1 everywhere for a block of gaps only). Kept as samples come, so
// a view over a day reads a few hundred summaries instead of every sample.
struct Summary {
    float minV = 0, maxV = 0;
    qint64 minI = -1, maxI = -1, firstI = -1, lastI = -1;
};
inline constexpr qint64 kBlock = 64;

// Brings the summaries up to date with the values (after values were appended).
void summarize(std::vector<Summary>& summaries, const std::vector<float>& values);

// The points to draw for one series over the time range [from, to], `columns` pixel columns
// wide: in each column the smallest and the largest value, in the order they came, so a chart
// is handed at most two points per column however many samples the range holds. The nearest
// sample on each side of the range is added, so a line runs to the edges of the view.
//
// A run ends at a gap value (NaN, or an infinity: never a point) and at a pause of more than
// `maxPauseMs` between two samples, where the gap falls between two columns; inside one column it
// is narrower than a pixel and the column shows the values it has.
//
// With `everyPoint` every sample of the range is handed over instead, for comparison.
// `summaries` (of summarize(), or null) only make it faster.
Runs decimate(const std::vector<qint64>& times, const std::vector<float>& values, qint64 from,
              qint64 to, int columns, qint64 maxPauseMs, bool everyPoint = false,
              const std::vector<Summary>* summaries = nullptr);

}  // namespace trend
