#include "trend/decimate.h"

#include <algorithm>
#include <cmath>

namespace trend {

namespace {

// The smallest and largest value of one column (or one side beyond the range).
struct Column {
    qint64 column = 0;
    bool any = false;
    qint64 minT = 0, maxT = 0;
    float minV = 0, maxV = 0;

    void add(qint64 t, float v) {
        if (!any || v < minV) {
            minV = v;
            minT = t;
        }
        if (!any || v > maxV) {
            maxV = v;
            maxT = t;
        }
        any = true;
    }
    void emitTo(QList<QPointF>& run) const {
        if (!any)
            return;
        if (minT == maxT) {
            run.append(QPointF(static_cast<double>(minT), minV));
        } else if (minT < maxT) {
            run.append(QPointF(static_cast<double>(minT), minV));
            run.append(QPointF(static_cast<double>(maxT), maxV));
        } else {
            run.append(QPointF(static_cast<double>(maxT), maxV));
            run.append(QPointF(static_cast<double>(minT), minV));
        }
    }
};

}  // namespace

Runs decimate(const std::vector<qint64>& times, const std::vector<float>& values, qint64 from,
              qint64 to, int columns, qint64 maxPauseMs, bool everyPoint) {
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
    const double span = static_cast<double>(to - from);
    // Few samples are handed over as they are.
    everyPoint = everyPoint || last - first <= 2 * static_cast<qint64>(columns);

    QList<QPointF> run;
    Column column;
    bool pendingBreak = false;
    auto endRun = [&] {
        if (!run.isEmpty())
            runs.append(run);
        run.clear();
    };
    for (qint64 i = first; i < last; ++i) {
        const qint64 t = times[static_cast<std::size_t>(i)];
        const float v = values[static_cast<std::size_t>(i)];
        if (i > first && t - times[static_cast<std::size_t>(i - 1)] > maxPauseMs)
            pendingBreak = true;
        if (std::isnan(v)) {
            pendingBreak = true;
            continue;
        }
        qint64 c;
        if (t < from)
            c = -1;
        else if (t > to)
            c = columns;
        else
            c = std::min<qint64>(columns - 1,
                                 static_cast<qint64>(std::floor((t - from) * columns / span)));
        if (everyPoint) {
            if (pendingBreak)
                endRun();
            run.append(QPointF(static_cast<double>(t), v));
        } else if (column.any && c == column.column) {
            column.add(t, v);  // a gap inside one column is narrower than a pixel
        } else {
            column.emitTo(run);
            if (pendingBreak)
                endRun();
            column = Column{};
            column.column = c;
            column.add(t, v);
        }
        pendingBreak = false;
    }
    column.emitTo(run);
    endRun();
    return runs;
}

}  // namespace trend
