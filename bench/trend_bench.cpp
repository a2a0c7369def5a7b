// velkor-trend-bench: figures for the readings over time. Adding samples at one a second as the
// history grows to an hour and a week (and a month with --month): the largest and the mean add,
// and the bytes held per sample against a sample's own size, with the default span of full
// detail (a week; older samples thinned) and, with --month, with a month in full detail; then
// the frame time of the trend window drawing a whole day of every series, decimated and with
// every point. Prints figures against their targets; it never fails on one.

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPixmap>
#include <QtCharts/QChartView>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "protocol/frames.h"
#include "support/controls.h"
#include "support/resident.h"
#include "support/scripteddialogs.h"
#include "trend/decimate.h"
#include "trend/samples.h"
#include "trend/trendwindow.h"

namespace {

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// The body of a readings block with every value moved a little from the last one, the way the
// device's readings move, and a disconnected sensor.
struct Device {
    std::mt19937 rng{11};
    std::array<double, 29> value{};
    Device() {
        for (int f = 0; f < 29; ++f)
            value[f] = f < 5 ? 2000 : 20;
    }
    QByteArray body() {
        std::normal_distribution<double> step(0, 0.3);
        std::uniform_int_distribution<int> flip(0, 199);
        QList<QByteArray> fields;
        for (int f = 0; f < 29; ++f) {
            if (f >= 20) {
                if (flip(rng) == 0)
                    value[f] = 1 - value[f];
                fields.append(QByteArray::number(static_cast<int>(value[f])));
            } else if (f == 19) {
                fields.append("n/c");
            } else {
                value[f] += step(rng);
                fields.append(QByteArray::number(value[f], 'f', f < 5 ? 0 : 2));
            }
        }
        return fields.join(protocol::kFieldSeparator);
    }
};

// The median frame: the points handed to the chart, then the chart laid out and painted. The
// share of the first part goes to `handMs`.
double frameMs(TrendWindow& window, int frames, double* handMs = nullptr) {
    std::vector<double> ms, hand;
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer t;
        t.start();
        window.redraw();
        hand.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        const QPixmap frame =
            control<QChartView>(window, "TrendChart")->grab();  // lays out and paints the chart
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (frame.isNull())
            std::printf("empty frame\n");
    }
    if (handMs)
        *handMs = percentile(hand, 0.5);
    return percentile(ms, 0.5);
}

// One sample's own size: its time and a value per field.
constexpr double kSampleBytes = sizeof(qint64) + trend::kFields * sizeof(float);
constexpr double kAddTargetMs = 2.0;
constexpr double kMemoryTarget = 1.10;  // held bytes per sample over its own size

struct Growth {
    const char* name;
    qint64 seconds;
};

// Adds a sample a second from `t0` through the checkpoints, printing at each one the largest and
// the mean add so far and the bytes held per sample.
void grow(trend::Samples& samples, qint64 t0, const std::vector<Growth>& points) {
    // Bodies made beforehand, so the figures are the add alone.
    Device device;
    std::vector<QByteArray> bodies;
    for (int i = 0; i < 4096; ++i)
        bodies.push_back(device.body());
    std::printf("  %-8s %12s %12s %10s %10s %14s %12s\n", "history", "largest add", "mean add",
                "held", "thinned", "bytes/sample", "resident");
    const double before = residentMb();
    double largest = 0, total = 0;
    qint64 i = 0;
    for (const Growth& point : points) {
        for (; i < point.seconds; ++i) {
            const QByteArray& body = bodies[static_cast<std::size_t>(i) % bodies.size()];
            QElapsedTimer t;
            t.start();
            samples.addBlock(body, t0 + i * 1000LL);
            const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            largest = std::max(largest, ms);
            total += ms;
        }
        const double perSample =
            static_cast<double>(samples.bytes()) / static_cast<double>(samples.size());
        std::printf(
            "  %-8s %9.3f ms %9.4f ms %10lld %10lld %7.1f (%4.2fx) %9.1f MB   %s\n", point.name,
            largest, total / static_cast<double>(i), static_cast<long long>(samples.size()),
            static_cast<long long>(samples.thinnedCount()), perSample, perSample / kSampleBytes,
            residentMb() - before,
            largest < kAddTargetMs && perSample <= kMemoryTarget * kSampleBytes ? "met"
                                                                                : "NOT met");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool month = app.arguments().contains(QStringLiteral("--month"));
    const qint64 hour = 3600, day = 24 * hour, week = 7 * day;
    std::vector<Growth> points = {{"an hour", hour}, {"a day", day}, {"a week", week}};
    if (month)
        points.push_back({"a month", 30 * day});
    const qint64 span = points.back().seconds;
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - span * 1000LL;

    std::printf(
        "Adding a sample (decode and store), one a second; targets: largest add under %.0f "
        "ms, held bytes per sample within %.0f%% of a sample's %.0f bytes:\n",
        kAddTargetMs, (kMemoryTarget - 1) * 100, kSampleBytes);
    std::printf(
        " full detail for %s (the default), older samples thinned to the lowest and "
        "highest value of each minute:\n",
        qPrintable(TrendWindow::spanText(trend::Samples::kDefaultFullDetailMs)));
    trend::Samples samples;
    grow(samples, t0, points);
    if (month) {
        std::printf(" full detail for a month (nothing thinned):\n");
        trend::Samples whole;
        whole.setFullDetail(30 * day * 1000LL);
        grow(whole, t0, points);
    }
    {
        // The span shortened by hand: what was in full detail is thinned, a budget's worth in
        // each turn of the event loop.
        const qsizetype held = samples.size();
        QElapsedTimer all, t;
        all.start();
        t.start();
        samples.setFullDetail(hour * 1000LL);
        double longest = static_cast<double>(t.nsecsElapsed()) / 1e6;
        int turns = 1;
        while (samples.thinning()) {
            t.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, static_cast<double>(t.nsecsElapsed()) / 1e6);
            ++turns;
        }
        std::printf(
            " full detail shortened to an hour at %s of history: %.1f ms in %d turns of the "
            "event loop, the longest %.2f ms (target under %.0f ms); %lld samples held of %lld\n",
            points.back().name, static_cast<double>(all.nsecsElapsed()) / 1e6, turns, longest,
            kAddTargetMs, static_cast<long long>(samples.size()), static_cast<long long>(held));
        samples.setFullDetail(trend::Samples::kDefaultFullDetailMs);
    }
    const qint64 newest = samples.time(samples.size() - 1);

    ScriptedDialogs dialogs;
    TrendWindow window(&samples, &dialogs);
    window.resize(1100, 620);
    window.show();
    QApplication::processEvents();
    for (int i = 0; i < control<QListWidget>(window, "TrendSeries")->count(); ++i)
        control<QListWidget>(window, "TrendSeries")->item(i)->setCheckState(Qt::Checked);
    window.setView(newest, day * 1000LL);
    QApplication::processEvents();
    const int columns =
        static_cast<int>(control<QChartView>(window, "TrendChart")->chart()->plotArea().width());

    window.setEveryPoint(false);
    double decimatedHand = 0, everyHand = 0;
    const double decimated = frameMs(window, 21, &decimatedHand);
    const qsizetype decimatedPoints = window.pointsInChart();
    window.setEveryPoint(true);
    const double every = frameMs(window, 3, &everyHand);
    const qsizetype everyPoints = window.pointsInChart();
    std::printf("Redrawing the last day of all %d series (plot %d px wide), median frame:\n",
                control<QListWidget>(window, "TrendSeries")->count(), columns);
    std::printf(
        "  min/max per pixel column: %.1f ms (%lld points in the chart; %.1f ms of it "
        "decimating and handing them over)\n",
        decimated, static_cast<long long>(decimatedPoints), decimatedHand);
    std::printf(
        "  every point:              %.1f ms (%lld points in the chart; %.1f ms of it "
        "handing them over)\n",
        every, static_cast<long long>(everyPoints), everyHand);
    window.setEveryPoint(false);
    window.setView(newest, span * 1000LL);
    std::printf("  the whole history (%s):   %.1f ms\n", points.back().name, frameMs(window, 5));

    // The same view after a minute of samples, to compare with a day.
    trend::Samples minute;
    Device small;
    for (int i = 0; i < 60; ++i)
        minute.addBlock(small.body(), t0 + i * 1000LL);
    TrendWindow fresh(&minute, &dialogs);
    fresh.resize(1100, 620);
    fresh.show();
    for (int i = 0; i < control<QListWidget>(fresh, "TrendSeries")->count(); ++i)
        control<QListWidget>(fresh, "TrendSeries")->item(i)->setCheckState(Qt::Checked);
    fresh.setView(minute.time(59), 60 * 1000LL);
    QApplication::processEvents();
    std::printf("  a minute of samples:      %.1f ms\n", frameMs(fresh, 21));

    // The decimation alone, for the day view of every series.
    std::vector<double> alone;
    for (int r = 0; r < 21; ++r) {
        QElapsedTimer t;
        t.start();
        qsizetype points = 0;
        for (const trend::SeriesInfo& info : trend::kSeries)
            for (const QList<QPointF>& run : trend::decimate(
                     samples.history(), info.field, newest - day * 1000LL, newest, columns, 60000))
                points += run.size();
        alone.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (points == 0)
            std::printf("no points\n");
    }
    std::printf("Decimating a day of all series alone: median %.2f ms\n", percentile(alone, 0.5));
    return 0;
}
