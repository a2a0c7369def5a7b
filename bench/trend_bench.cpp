// velkor-trend-bench: figures for the readings over time. Adding a sample as the history grows to
// a day at one sample a second, the memory a day of samples takes, and the frame time of the
// trend window drawing a whole day of every series, decimated and with every point. Prints
// figures; it never fails on one.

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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int day = 86400;
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - day * 1000LL;

    const double before = residentMb();
    trend::Samples samples;
    Device device;
    std::vector<double> all, lastHour;
    all.reserve(day);
    for (int i = 0; i < day; ++i) {
        const QByteArray body = device.body();
        QElapsedTimer t;
        t.start();
        samples.addBlock(body, t0 + i * 1000LL);
        const double us = static_cast<double>(t.nsecsElapsed()) / 1e3;
        all.push_back(us);
        if (i >= day - 3600)
            lastHour.push_back(us);
    }
    const double after = residentMb();
    std::printf("Adding a sample (decode and store), %d samples of 29 fields:\n", day);
    std::printf("  all adds:           median %.2f us, p99 %.2f us, max %.1f us\n",
                percentile(all, 0.5), percentile(all, 0.99), percentile(all, 1.0));
    std::printf("  with ~a day held:   median %.2f us, p99 %.2f us (last hour of the day)\n",
                percentile(lastHour, 0.5), percentile(lastHour, 0.99));
    std::printf("Memory for a day of samples: %.1f MB held by the samples, resident grew %.1f MB\n",
                static_cast<double>(samples.bytes()) / (1024.0 * 1024.0), after - before);

    ScriptedDialogs dialogs;
    TrendWindow window(&samples, &dialogs);
    window.resize(1100, 620);
    window.show();
    QApplication::processEvents();
    for (int i = 0; i < control<QListWidget>(window, "TrendSeries")->count(); ++i)
        control<QListWidget>(window, "TrendSeries")->item(i)->setCheckState(Qt::Checked);
    window.setView(samples.time(samples.size() - 1), day * 1000LL);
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
    std::printf("Redrawing a day of all %d series (plot %d px wide), median frame:\n",
                control<QListWidget>(window, "TrendSeries")->count(), columns);
    std::printf(
        "  min/max per pixel column: %.1f ms (%lld points in the chart; %.1f ms of it "
        "decimating and handing them over)\n",
        decimated, static_cast<long long>(decimatedPoints), decimatedHand);
    std::printf(
        "  every point:              %.1f ms (%lld points in the chart; %.1f ms of it "
        "handing them over)\n",
        every, static_cast<long long>(everyPoints), everyHand);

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
            for (const QList<QPointF>& run :
                 trend::decimate(samples.times(), samples.values(info.field),
                                 samples.time(samples.size() - 1) - day * 1000LL,
                                 samples.time(samples.size() - 1), columns, 60000, false,
                                 &samples.summaries(info.field)))
                points += run.size();
        alone.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (points == 0)
            std::printf("no points\n");
    }
    std::printf("Decimating a day of all series alone: median %.2f ms\n", percentile(alone, 0.5));
    return 0;
}
