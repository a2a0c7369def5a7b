#include "trend/decimate.h"

#include <algorithm>
#include <cmath>

namespace trend {

namespace {

// Adds the values of [a, b) to `s`.
void addRange(Summary& s, const std::vector<float>& values, qint64 a, qint64 b) {
    for (qint64 i = a; i < b; ++i) {
        const float v = values[static_cast<std::size_t>(i)];
        if (!std::isfinite(v))
            continue;
        if (s.firstI < 0) {
            s = Summary{v, v, i, i, i, i};
            continue;
        }
        if (v < s.minV) {
            s.minV = v;
            s.minI = i;
        }
        if (v > s.maxV) {
            s.maxV = v;
            s.maxI = i;
        }
        s.lastI = i;
    }
}

// Adds a block summary that follows everything in `s`.
void addSummary(Summary& s, const Summary& b) {
    if (b.firstI < 0)
        return;
    if (s.firstI < 0) {
        s = b;
        return;
    }
    if (b.minV < s.minV) {
        s.minV = b.minV;
        s.minI = b.minI;
    }
    if (b.maxV > s.maxV) {
        s.maxV = b.maxV;
        s.maxI = b.maxI;
    }
    s.lastI = b.lastI;
}

void emitPoints(const Summary& s, const std::vector<qint64>& times, QList<QPointF>& run) {
    auto point = [&](qint64 i, float v) {
        run.append(QPointF(static_cast<double>(times[static_cast<std::size_t>(i)]), v));
    };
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

void summarize(std::vector<Summary>& summaries, const std::vector<float>& values) {
    const auto n = static_cast<qint64>(values.size());
    const qint64 blocks = (n + kBlock - 1) / kBlock;
    // The last block may have grown since it was summarized.
    qint64 from = summaries.empty() ? 0 : static_cast<qint64>(summaries.size()) - 1;
    summaries.resize(static_cast<std::size_t>(blocks));
    for (qint64 b = from; b < blocks; ++b) {
        Summary s;
        addRange(s, values, b * kBlock, std::min(n, (b + 1) * kBlock));
        summaries[static_cast<std::size_t>(b)] = s;
    }
}

Runs decimate(const std::vector<qint64>& times, const std::vector<float>& values, qint64 from,
              qint64 to, int columns, qint64 maxPauseMs, bool everyPoint,
              const std::vector<Summary>* summaries) {
    Runs runs;
    if (columns < 1 || to <= from || times.empty())
        return runs;
    const auto n = static_cast<qint64>(std::min(times.size(), values.size()));
    qint64 first = std::lower_bound(times.begin(), times.begin() + n, from) - times.begin();
    qint64 last = std::upper_bound(times.begin(), times.begin() + n, to) - times.begin();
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
        for (qint64 i = first; i < last; ++i) {
            const float v = values[static_cast<std::size_t>(i)];
            if (i > first &&
                times[static_cast<std::size_t>(i)] - times[static_cast<std::size_t>(i - 1)] >
                    maxPauseMs)
                pendingBreak = true;
            if (!std::isfinite(v)) {
                pendingBreak = true;
                continue;
            }
            if (pendingBreak)
                endRun();
            pendingBreak = false;
            run.append(QPointF(static_cast<double>(times[static_cast<std::size_t>(i)]), v));
        }
        endRun();
        return runs;
    }

    // Column c holds the samples whose time t has floor((t - from) * columns / span) == c; the
    // sample before the range and the one after it are columns of their own.
    const double span = static_cast<double>(to - from);
    auto columnOf = [&](qint64 i) -> qint64 {
        const qint64 t = times[static_cast<std::size_t>(i)];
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
        Summary s;
        if (summaries && b - a > 2 * kBlock) {
            const qint64 headEnd = (a + kBlock - 1) / kBlock * kBlock;
            const qint64 tailStart = b / kBlock * kBlock;
            addRange(s, values, a, headEnd);
            for (qint64 k = headEnd / kBlock; k < tailStart / kBlock; ++k)
                addSummary(s, (*summaries)[static_cast<std::size_t>(k)]);
            addRange(s, values, tailStart, b);
        } else {
            addRange(s, values, a, b);
        }
        if (s.firstI >= 0) {
            // Between the last value of the column before and the first of this one lie only
            // gaps: a gap or a pause there breaks the line. Inside a column it is narrower
            // than a pixel.
            if (prevLast >= 0 &&
                (s.firstI > prevLast + 1 || times[static_cast<std::size_t>(s.firstI)] -
                                                    times[static_cast<std::size_t>(prevLast)] >
                                                maxPauseMs))
                endRun();
            emitPoints(s, times, run);
            prevLast = s.lastI;
        }
        a = b;
    }
    endRun();
    return runs;
}

}  // namespace trend
