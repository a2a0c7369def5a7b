#pragma once

#include <QList>
#include <QPointF>

#include "trend/history.h"

namespace trend {

// The points of one series as lines: each run is drawn as one line; a gap lies between runs.
// x is the time in milliseconds since the epoch, y the value.
using Runs = QList<QList<QPointF>>;

// The points to draw for the series `field` of `history` over the time range [from, to],
// `columns` pixel columns wide: in each column the smallest and the largest value, in the order
// they came, so a chart is handed at most two points per column however many samples the range
// holds. The nearest sample on each side of the range is added, so a line runs to the edges of
// the view. The history's block summaries stand for the rows of a column they cover whole.
//
// A run ends at a gap value (NaN, or an infinity: never a point) and at a pause of more than
// `maxPauseMs` between two samples, where the gap falls between two columns; inside one column it
// is narrower than a pixel and the column shows the values it has.
//
// With `everyPoint` every sample of the range is handed over instead, for comparison.
Runs decimate(const History& history, int field, qint64 from, qint64 to, int columns,
              qint64 maxPauseMs, bool everyPoint = false);

}  // namespace trend
