#include "trend/decimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trend {

namespace {

void emitPoints(const Summary& s, const History& h, QList<QPointF>& run) {
    auto point = [&](qint64 i, float v) { run.append(QPointF(static_cast<double>(h.time(i)), v)); };
    if (s.minI == s.maxI) {
        point(s.minI, s.minV);
    } else if (s.minI < s.maxI) {
        point(s.minI, s.minV);
        point(s.maxI, s.maxV);
    } else {
        point(s.maxI, s.maxV);
        point(s.minI, s.minV);
    }
}

}  // namespace

Runs decimate(const History& h, int field, qint64 from, qint64 to, int columns, qint64 maxPauseMs,
              bool everyPoint) {
    Runs runs;
    const qint64 n = h.size();
    if (columns < 1 || to <= from || n == 0)
        return runs;
    qint64 first = h.lowerBound(from);
    qint64 last = to == std::numeric_limits<qint64>::max() ? n : h.lowerBound(to + 1);
    if (first > 0)
        --first;
    if (last < n)
        ++last;
    QList<QPointF> run;
    auto endRun = [&] {
        if (!run.isEmpty())
            runs.append(run);
        run.clear();
    };

    // Few samples are handed over as they are.
    if (everyPoint || last - first <= 2 * static_cast<qint64>(columns)) {
        bool pendingBreak = false;
        qint64 before = 0;
        for (qint64 i = first; i < last; ++i) {
            const qint64 t = h.time(i);
            const float v = h.value(field, i);
            if (i > first && t - before > maxPauseMs)
                pendingBreak = true;
            before = t;
            if (!std::isfinite(v)) {
                pendingBreak = true;
                continue;
            }
            if (pendingBreak)
                endRun();
            pendingBreak = false;
            run.append(QPointF(static_cast<double>(t), v));
        }
        endRun();
        return runs;
    }

    // Column c holds the samples whose time t has floor((t - from) * columns / span) == c; the
    // sample before the range and the one after it are columns of their own.
    const double span = static_cast<double>(to - from);
    auto columnOf = [&](qint64 i) -> qint64 {
        const qint64 t = h.time(i);
        if (t < from)
            return -1;
        if (t > to)
            return columns;
        return std::min<qint64>(columns - 1,
                                static_cast<qint64>(std::floor((t - from) * columns / span)));
    };
    qint64 prevLast = -1;  // the last value of the column before
    qint64 a = first;
    while (a < last) {
        const qint64 c = columnOf(a);
        // The first sample of a later column.
        qint64 lo = a + 1, hi = last;
        while (lo < hi) {
            const qint64 mid = lo + (hi - lo) / 2;
            if (columnOf(mid) <= c)
                lo = mid + 1;
            else
                hi = mid;
        }
        const qint64 b = lo;
        const Summary s = h.summary(field, a, b);
        if (s.firstI >= 0) {
            // Between the last value of the column before and the first of this one lie only
            // gaps: a gap or a pause there breaks the line. Inside a column it is narrower
            // than a pixel.
            if (prevLast >= 0 &&
                (s.firstI > prevLast + 1 || h.time(s.firstI) - h.time(prevLast) > maxPauseMs))
                endRun();
            emitPoints(s, h, run);
            prevLast = s.lastI;
        }
        a = b;
    }
    endRun();
    return runs;
}

}  // namespace trend
