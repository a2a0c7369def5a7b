// Samples from readings blocks, their decimation for drawing, CSV fields, the ticks of the value
// axes and the contrast of colours.

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <random>

#include "protocol/contrast.h"
#include "protocol/frames.h"
#include "trend/csvrecord.h"
#include "trend/decimate.h"
#include "trend/history.h"
#include "trend/samples.h"
#include "trend/ticks.h"

namespace {

// A readings block body of 29 fields, "0" everywhere but where `set` says.
QByteArray body(const QList<QPair<int, QByteArray>>& set) {
    // Indexes in `set` have to lie between 0 and 28. A pair later in the list overwrites an
    // earlier one for the same field, and an empty `set` gives 29 zeros.
    QList<QByteArray> fields(29, QByteArray("0"));
    for (const auto& [field, text] : set)
        fields[field] = text;
    return fields.join(protocol::kFieldSeparator);
}

// A row of gaps with `v` in field 0.
trend::History::Values row(float v) {
    trend::History::Values values;
    values.fill(std::nanf(""));
    values[0] = v;
    return values;
}

// A history of field 0 from `times` and `values`. `shape` puts rows before them that go again
// (so the rows do not start at a chunk's first place) or thinned rows before them.
enum class Shape { Fresh, FrontDropped, BehindThinned };
void fillHistory(trend::History& h, const std::vector<qint64>& times,
                 const std::vector<float>& values, Shape shape = Shape::Fresh) {
    if (shape == Shape::FrontDropped) {
        for (int i = 0; i < 1001; ++i)
            h.append(times.empty() ? 0 : times.front() - 1000, row(1e6f));
        h.dropFront(1001);
    }
    for (std::size_t i = 0; i < times.size(); ++i)
        h.append(times[i], row(values[i]));
    if (shape == Shape::BehindThinned) {
        // A third of them thinned: those rows then stand for the thinned history before the
        // rest.
        h.thin(times[times.size() / 3], 60000, std::numeric_limits<qsizetype>::max());
    }
}

// Whether `step` is 1, 2 or 5 times a power of ten.
bool isRoundStep(double step) {
    // Written as a negated comparison so that NaN is turned away along with zero and negatives:
    // every ordered comparison with NaN is false.
    if (!(step > 0) || !std::isfinite(step))
        return false;
    // For 0.2 the logarithm is about -0.7, its floor -1 and the unit 0.1, so the factor 2 matches.
    // The factor 10 catches a logarithm that rounds to just under a whole number, which leaves the
    // unit one decade too small.
    const double unit = std::pow(10.0, std::floor(std::log10(step)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (std::fabs(step - m * unit) <= step * 1e-9)
            return true;
    return false;
}

// Whether `value` is a whole multiple of `step`.
bool onStep(double value, double step) {
    // The tolerance is a share of a step, not of the value: 12.6 / 0.2 need not come out as
    // precisely 63 in binary, yet 12.6 counts as lying on a step.
    const double k = value / step;
    return std::fabs(k - std::round(k)) <= 1e-6;
}

}  // namespace

Q_DECLARE_METATYPE(Shape)

class TestTrend : public QObject {
    Q_OBJECT
  private slots:
    void samplesFromBlocks_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("expected");  // NaN: a gap
        const double gap = std::nan("");
        // The other 28 fields are "0", so in the rows built with `body` a value read from the
        // wrong field comes out as 0 and fails, unless the row expects 0 itself.
        QTest::newRow("Vin") << body({{5, "12.05"}}) << 5 << 12.05;
        QTest::newRow("negative DS1") << body({{12, "-3.5"}}) << 12 << -3.5;
        QTest::newRow("raw converter value") << body({{0, "2410"}}) << 0 << 2410.0;
        QTest::newRow("spaces around a number") << body({{6, " 21.5 "}}) << 6 << 21.5;
        QTest::newRow("n/c is a gap, not 0") << body({{13, "n/c"}}) << 13 << gap;
        QTest::newRow("-- is a gap") << body({{14, "--"}}) << 14 << gap;
        QTest::newRow("a word is a gap") << body({{10, "error"}}) << 10 << gap;
        QTest::newRow("empty field is a gap") << body({{11, ""}}) << 11 << gap;
        QTest::newRow("nan is a gap") << body({{7, "nan"}}) << 7 << gap;
        QTest::newRow("inf is a gap") << body({{7, "inf"}}) << 7 << gap;
        QTest::newRow("hex is a gap") << body({{7, "0x10"}}) << 7 << gap;
        // Whatever is no finite number is a gap, never 0 and never an infinity.
        QTest::newRow("1e999 is a gap") << body({{6, "1e999"}}) << 6 << gap;
        QTest::newRow("-1e999 is a gap") << body({{6, "-1e999"}}) << 6 << gap;
        QTest::newRow("-inf is a gap") << body({{6, "-inf"}}) << 6 << gap;
        QTest::newRow("NaN is a gap") << body({{6, "NaN"}}) << 6 << gap;
        QTest::newRow("decimal comma and unit is a gap") << body({{6, "12,5V"}}) << 6 << gap;
        QTest::newRow("quoted text is a gap") << body({{6, "\"q\""}}) << 6 << gap;
        QTest::newRow("abc is a gap") << body({{6, "abc"}}) << 6 << gap;
        QTest::newRow("blank is a gap") << body({{6, "   "}}) << 6 << gap;
        QTest::newRow("0x1A is a gap") << body({{6, "0x1A"}}) << 6 << gap;
        // Beyond a float's range: as a float it would be infinite.
        QTest::newRow("1e308 is a gap") << body({{6, "1e308"}}) << 6 << gap;
        QTest::newRow("-1e308 is a gap") << body({{6, "-1e308"}}) << 6 << gap;
        // The largest finite float is about 3.4e38, so this row and the two 3e38 rows lie on
        // either side of the limit.
        QTest::newRow("4e38 is a gap") << body({{5, "4e38"}}) << 5 << gap;
        QTest::newRow("3e38 fits a float") << body({{5, "3e38"}}) << 5 << 3e38;
        QTest::newRow("-3e38 fits a float") << body({{5, "-3e38"}}) << 5 << -3e38;
        // Too small for a float: as good as 0.
        QTest::newRow("1e-320 is 0") << body({{6, "1e-320"}}) << 6 << 0.0;
        // Below the smallest normal float, about 1.2e-38, but still held as a denormal. The
        // smallest of those is about 1.4e-45, which is why 1e-320 ends as 0 and this value does
        // not.
        QTest::newRow("1e-40 is a float's own") << body({{6, "1e-40"}}) << 6 << 1e-40;
        QTest::newRow("input high") << body({{20, "1"}}) << 20 << 1.0;
        QTest::newRow("input low") << body({{23, "0"}}) << 23 << 0.0;
        QTest::newRow("output on") << body({{24, "1"}}) << 24 << 1.0;
        QTest::newRow("output off") << body({{28, "0"}}) << 28 << 0.0;
        // A number that would do for a measured field is a gap on an output: 2 here and 7 in field
        // 24 below are neither off nor on, while 7 in field 5 stays 7.
        QTest::newRow("output 2 is no state") << body({{26, "2"}}) << 26 << gap;
        QTest::newRow("output text is no state") << body({{25, "on"}}) << 25 << gap;
        // 25 fields carry the indexes 0 to 24, so field 27 lies past the end and field 24 is the
        // last one present.
        QList<QByteArray> shortBlock(25, QByteArray("7"));
        QTest::newRow("missing field is a gap")
            << shortBlock.join(protocol::kFieldSeparator) << 27 << gap;
        QTest::newRow("7 on an output is no state")
            << shortBlock.join(protocol::kFieldSeparator) << 24 << gap;
        QTest::newRow("value of a short block")
            << shortBlock.join(protocol::kFieldSeparator) << 5 << 7.0;
    }
    void samplesFromBlocks() {
        QFETCH(QByteArray, block);
        QFETCH(int, field);
        QFETCH(double, expected);
        trend::Samples samples;
        int added = 0;
        // Connected before the block is added, or the signal would be missed. Sender and receiver
        // share a thread, so the lambda has run by the time addBlock returns.
        connect(&samples, &trend::Samples::added, this, [&] { ++added; });
        // A block counts as one sample whatever the field under test holds: the size, the time and
        // the signal are checked in the gap rows too.
        samples.addBlock(block, 1000);
        QCOMPARE(added, 1);
        QCOMPARE(samples.size(), 1);
        QCOMPARE(samples.time(0), 1000);
        // Readings are compared as floats. 12.05 as a float is not the double 12.05, so the
        // expected value is narrowed in the same way first.
        const float v = samples.value(field, 0);
        if (std::isnan(expected))
            QVERIFY2(std::isnan(v), qPrintable(QString::number(v)));
        else
            QCOMPARE(v, static_cast<float>(expected));
        // The texts stay as received even where the number became a gap: "n/c" remains "n/c", and
        // " 21.5 " keeps its spaces.
        QCOMPARE(samples.lastTexts(), block.split(protocol::kFieldSeparator));
    }

    void timesNeverGoBack() {
        trend::Samples samples;
        samples.addBlock(body({}), 5000);
        samples.addBlock(body({}), 4000);  // the clock was set back
        samples.addBlock(body({}), 6000);
        // The block stamped 4000 is held at 5000, so the times run 5000, 5000, 6000 and stay
        // sorted, as a search by time needs. The first time not before 5500 is then at index 2,
        // and for 7000 the answer is 3, one past the last sample.
        QCOMPARE(samples.time(1), 5000);
        QCOMPARE(samples.lowerBound(5500), 2);
        QCOMPARE(samples.lowerBound(7000), 3);
    }

    // Another device starts a series of its own: the samples before the moment given go, those
    // after it stay with their values and draw as if added to a fresh series, also where older
    // samples were thinned, and the name of the last device goes with them.
    void anotherDeviceStartsItsOwnSeries_data() {
        QTest::addColumn<qint64>("fullDetail");
        QTest::addColumn<qint64>("keepFrom");
        QTest::addColumn<bool>("keepsThinned");
        const qint64 start = 1000, end = start + 3 * 3600 * 1000LL;  // three hours, 1 s apart
        const qint64 week = trend::Samples::kDefaultFullDetailMs, hour = 3600 * 1000LL;
        QTest::newRow("all later") << week << qint64(0) << false;
        QTest::newRow("the last half hour") << week << end - hour / 2 << false;
        QTest::newRow("none") << week << end << false;
        QTest::newRow("thinned, from the thinned ones") << hour << start + hour / 2 << true;
        QTest::newRow("thinned, from the full ones") << hour << end - hour / 2 << false;
    }
    void anotherDeviceStartsItsOwnSeries() {
        QFETCH(qint64, fullDetail);
        QFETCH(qint64, keepFrom);
        QFETCH(bool, keepsThinned);
        trend::Samples samples;
        samples.setFullDetail(fullDetail);
        samples.setDeviceName(QStringLiteral("Garage"));
        for (int i = 0; i < 3 * 3600; ++i)
            samples.addBlock(body({{5, QByteArray::number(std::sin(i / 7.0) * 20, 'f', 2)}}),
                             1000 + i * 1000LL);
        // What stays, as rows.
        trend::History fresh;
        for (qsizetype i = samples.lowerBound(keepFrom); i < samples.size(); ++i) {
            trend::History::Values values;
            for (int f = 0; f < trend::kFields; ++f)
                values[f] = samples.value(f, i);
            fresh.append(samples.time(i), values);
        }
        QSignalSpy started(&samples, &trend::Samples::seriesStarted);
        QSignalSpy renamed(&samples, &trend::Samples::deviceNameChanged);
        samples.startSeries(keepFrom);
        QCOMPARE(started.count(), 1);
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(samples.deviceName(), QString());
        QCOMPARE(samples.size(), fresh.size());
        QCOMPARE(samples.thinnedCount() > 0, keepsThinned);
        for (qsizetype i = 0; i < fresh.size(); ++i) {
            QCOMPARE(samples.time(i), fresh.time(i));
            QCOMPARE(samples.value(5, i), fresh.value(5, i));
        }
        for (const int columns : {7, 300, 5000}) {
            const qint64 from = keepFrom - 60000, to = 1000 + 3 * 3600 * 1000LL;
            QCOMPARE(trend::decimate(samples.history(), 5, from, to, columns, 60000),
                     trend::decimate(fresh, 5, from, to, columns, 60000));
        }
        // The next sample is the new device's.
        samples.addBlock(body({}), 5000);
        QCOMPARE(samples.size(), fresh.size() + 1);
        QCOMPARE(samples.lastTexts().size(), 29);
    }

    // For every pixel column of the range, its smallest and largest value are among the points
    // handed over, and never more than two points a column (plus one on each side), however the
    // rows lie in the history.
    void decimationKeepsEveryMinAndMax_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("gapEvery");  // 0: no gaps
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<Shape>("shape");
        const std::pair<Shape, const char*> shapes[] = {
            {Shape::Fresh, ""},
            {Shape::FrontDropped, ", the first rows gone"},
            {Shape::BehindThinned, ", behind thinned rows"}};
        for (const auto& [shape, how] : shapes) {
            auto row = [&, how = how](const char* name) {
                return &QTest::newRow(qPrintable(QString::fromLatin1(name) + QLatin1String(how)));
            };
            *row("a day into 1000 columns") << 86400 << 1000 << 0 << 0LL << 86400000LL << shape;
            *row("with gaps") << 86400 << 997 << 37 << 0LL << 86400000LL << shape;
            *row("a middle stretch") << 86400 << 640 << 101 << 3600000LL << 7200000LL << shape;
            *row("one column") << 5000 << 1 << 0 << 0LL << 5000000LL << shape;
            *row("range beyond the samples") << 3000 << 300 << 0 << -100000LL << 9000000LL << shape;
        }
    }
    void decimationKeepsEveryMinAndMax() {
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(int, gapEvery);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(Shape, shape);
        std::mt19937 rng(3);
        std::normal_distribution<float> noise(0, 1);
        std::vector<qint64> times;
        std::vector<float> values;
        float v = 0;
        for (int i = 0; i < count; ++i) {
            times.push_back(i * 1000LL);
            v += noise(rng);
            values.push_back(gapEvery && i % gapEvery == 0 ? std::nanf("") : v);
        }
        trend::History h;
        fillHistory(h, times, values, shape);
        const trend::Runs runs = trend::decimate(h, 0, from, to, columns, 60000);
        QSet<QPair<qint64, float>> handed;
        qsizetype points = 0;
        for (const QList<QPointF>& run : runs)
            for (const QPointF& p : run) {
                handed.insert({static_cast<qint64>(p.x()), static_cast<float>(p.y())});
                ++points;
            }
        QVERIFY2(points <= 2 * columns + 2, qPrintable(QString::number(points)));

        // The truth from the rows the history holds.
        const double span = static_cast<double>(to - from);
        std::vector<qsizetype> minAt(columns, -1), maxAt(columns, -1);
        for (qsizetype i = 0; i < h.size(); ++i) {
            const float x = h.value(0, i);
            if (h.time(i) < from || h.time(i) > to || std::isnan(x))
                continue;
            const int c = std::min(
                columns - 1, static_cast<int>(std::floor((h.time(i) - from) * columns / span)));
            if (minAt[c] < 0 || x < h.value(0, minAt[c]))
                minAt[c] = i;
            if (maxAt[c] < 0 || x > h.value(0, maxAt[c]))
                maxAt[c] = i;
        }
        for (int c = 0; c < columns; ++c) {
            if (minAt[c] < 0)
                continue;
            QVERIFY2(handed.contains({h.time(minAt[c]), h.value(0, minAt[c])}),
                     qPrintable(QStringLiteral("minimum of column %1").arg(c)));
            QVERIFY2(handed.contains({h.time(maxAt[c]), h.value(0, maxAt[c])}),
                     qPrintable(QStringLiteral("maximum of column %1").arg(c)));
        }
        // Points go forward in time, run after run.
        double last = -1e300;
        for (const QList<QPointF>& run : runs)
            for (const QPointF& p : run) {
                QVERIFY(p.x() >= last);
                last = p.x();
            }
    }

    // Thinning keeps each minute's smallest and largest value of every field in the order they
    // came, at most two rows a minute, every time in order, and the rows not yet due as they
    // were.
    void thinningKeepsPeaksAndOrder_data() {
        QTest::addColumn<qint64>("stepMs");  // between two samples
        QTest::addColumn<int>("gapEvery");   // 0: no gaps
        QTest::newRow("a sample a second") << qint64(1000) << 0;
        QTest::newRow("four a second, with gaps") << qint64(250) << 13;
        QTest::newRow("every 7 s, with gaps") << qint64(7000) << 5;
        QTest::newRow("every 45 s: one or two a minute") << qint64(45000) << 0;
        QTest::newRow("every 90 s: kept as they are") << qint64(90000) << 0;
    }
    void thinningKeepsPeaksAndOrder() {
        QFETCH(qint64, stepMs);
        QFETCH(int, gapEvery);
        constexpr qint64 kMinute = 60000, kSpan = 6 * 3600 * 1000LL;
        const qint64 t0 = 1700000000000LL + 12345;  // not on a minute
        std::mt19937 rng(5);
        std::normal_distribution<float> noise(0, 1);
        std::bernoulli_distribution flip(0.1);
        std::vector<qint64> times;
        std::vector<trend::History::Values> rows;
        trend::History::Values v{};
        trend::History h;
        for (qint64 t = t0, i = 0; t < t0 + kSpan; t += stepMs, ++i) {
            for (int f = 0; f < trend::kFields; ++f) {
                float& x = v[static_cast<std::size_t>(f)];
                x = f >= 20 ? (flip(rng) ? 1 - x : x) : x + noise(rng);
            }
            trend::History::Values r = v;
            if (gapEvery && i % gapEvery == 0)
                r[5] = std::nanf("");
            times.push_back(t);
            rows.push_back(r);
            h.append(t, r);
        }
        const qint64 before = t0 + kSpan / 2;
        QVERIFY(!h.thin(before, kMinute, std::numeric_limits<qsizetype>::max()));
        QVERIFY(h.thinnedRows() > 0);

        // Times in order; the rows of the minutes not over before `before` are as they came.
        for (qsizetype i = 1; i < h.size(); ++i)
            QVERIFY(h.time(i) >= h.time(i - 1));
        const qsizetype kept = h.size() - h.thinnedRows();
        for (qsizetype k = 0; k < kept; ++k) {
            const std::size_t o = times.size() - static_cast<std::size_t>(kept - k);
            QCOMPARE(h.time(h.thinnedRows() + k), times[o]);
            QVERIFY(times[o] >= before / kMinute * kMinute);
        }
        // Each minute thinned: its rows within it, at most two, and for every field its
        // smallest and largest value there, the first one first.
        std::size_t o = 0;
        qsizetype r = 0;
        while (r < h.thinnedRows()) {
            const qint64 minute = h.time(r) / kMinute;
            std::size_t end = o;
            while (end < times.size() && times[end] / kMinute == minute)
                ++end;
            QVERIFY2(end > o, "a thinned row where no sample was");
            qsizetype rEnd = r;
            while (rEnd < h.thinnedRows() && h.time(rEnd) / kMinute == minute)
                ++rEnd;
            QVERIFY(rEnd - r <= 2);
            QCOMPARE(rEnd - r, static_cast<qsizetype>(std::min<std::size_t>(end - o, 2)));
            for (int f = 0; f < trend::kFields; ++f) {
                std::vector<float> came;
                for (std::size_t k = o; k < end; ++k)
                    if (!std::isnan(rows[k][static_cast<std::size_t>(f)]))
                        came.push_back(rows[k][static_cast<std::size_t>(f)]);
                std::vector<float> thinned;
                for (qsizetype k = r; k < rEnd; ++k)
                    if (!std::isnan(h.value(f, k)))
                        thinned.push_back(h.value(f, k));
                if (came.empty()) {
                    QVERIFY(thinned.empty());
                    continue;
                }
                const auto lo = std::min_element(came.begin(), came.end());
                const auto hi = std::max_element(came.begin(), came.end());
                QVERIFY(!thinned.empty());
                QCOMPARE(*std::min_element(thinned.begin(), thinned.end()), *lo);
                QCOMPARE(*std::max_element(thinned.begin(), thinned.end()), *hi);
                if (thinned.size() == 2 && *lo != *hi)
                    QCOMPARE(thinned.front(), lo < hi ? *lo : *hi);
            }
            o = end;
            r = rEnd;
        }
        QCOMPARE(o + static_cast<std::size_t>(kept), times.size());
    }

    // The span in full detail: samples older than it are thinned as they age, a shorter span
    // thins at once, a longer one keeps what is already thinned, and a jump of the clock is
    // thinned over the next adds.
    void fullDetailSpanIsHonoured() {
        constexpr qint64 kHour = 3600 * 1000LL;
        trend::Samples samples;
        QCOMPARE(samples.fullDetail(), trend::Samples::kDefaultFullDetailMs);
        QSignalSpy changed(&samples, &trend::Samples::fullDetailChanged);
        samples.setFullDetail(4 * kHour);
        QCOMPARE(changed.count(), 1);
        const qint64 t0 = 1700000000000LL;
        qint64 t = t0;
        auto add = [&](qint64 seconds) {
            for (qint64 i = 0; i < seconds; ++i, t += 1000)
                samples.addBlock(body({{5, QByteArray::number(i % 100)}}), t);
        };
        // The newest time minus the span, rounded down to a minute: nothing before it is full.
        auto fullFrom = [&](qint64 span) {
            return (samples.time(samples.size() - 1) - span) / 60000 * 60000;
        };
        add(5 * 3600);
        QVERIFY(samples.thinnedCount() > 0);
        QVERIFY(samples.fullDetailFrom() >= fullFrom(4 * kHour));
        QVERIFY(samples.fullDetailFrom() <= fullFrom(4 * kHour) + 60000);
        QCOMPARE(samples.size() - samples.thinnedCount(),
                 samples.size() - samples.lowerBound(samples.fullDetailFrom()));
        QVERIFY(samples.thinnedCount() <= 2 * 61);

        // Three hours to thin: more than one add may thin, so the most of it in the next turns of
        // the event loop.
        samples.setFullDetail(kHour);
        QVERIFY(samples.thinning());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
        QVERIFY(!samples.thinning());
        QVERIFY(samples.fullDetailFrom() >= fullFrom(kHour));
        QVERIFY(samples.fullDetailFrom() <= fullFrom(kHour) + 60000);
        const qsizetype held = samples.size();
        samples.setFullDetail(2 * kHour);  // longer: what is thinned stays so
        QCOMPARE(changed.count(), 3);
        QCOMPARE(samples.size(), held);
        QVERIFY(samples.fullDetailFrom() > fullFrom(2 * kHour) + 60000);

        // Five days later: two hours in full detail are thinned over the next adds, a few
        // thousand samples each.
        add(2 * 3600);
        QVERIFY(samples.size() - samples.thinnedCount() > trend::Samples::kThinBudget);
        t += 5 * 24 * kHour;
        add(1);
        QVERIFY(samples.fullDetailFrom() < samples.time(samples.size() - 1));
        add(10);
        QCOMPARE(samples.fullDetailFrom(), samples.time(samples.size() - 11));
    }

    void decimationBreaksLines_data() {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<int>("runs");
        const float gap = std::nanf("");
        QTest::newRow("no gap") << QList<qint64>{0, 1000, 2000, 3000} << QList<float>{1, 2, 3, 4}
                                << 1;
        QTest::newRow("n/c in the middle")
            << QList<qint64>{0, 1000, 2000, 3000} << QList<float>{1, gap, 3, 4} << 2;
        QTest::newRow("a pause of two minutes")
            << QList<qint64>{0, 1000, 121000, 122000} << QList<float>{1, 2, 3, 4} << 2;
        QTest::newRow("all gaps") << QList<qint64>{0, 1000} << QList<float>{gap, gap} << 0;
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("infinities are gaps")
            << QList<qint64>{0, 1000, 2000, 3000, 4000} << QList<float>{1, inf, 3, -inf, 5} << 3;
        QTest::newRow("only infinities") << QList<qint64>{0, 1000} << QList<float>{inf, -inf} << 0;
    }
    void decimationBreaksLines() {
        QFETCH(QList<qint64>, times);
        QFETCH(QList<float>, values);
        QFETCH(int, runs);
        trend::History h;
        fillHistory(h, std::vector<qint64>(times.begin(), times.end()),
                    std::vector<float>(values.begin(), values.end()));
        // 1000 columns: every sample has a column of its own.
        QCOMPARE(trend::decimate(h, 0, 0, 122000, 1000, 60000).size(), runs);
        QCOMPARE(trend::decimate(h, 0, 0, 122000, 1000, 60000, true).size(), runs);
        // One column: the samples are summarized. Only finite values are drawn.
        for (const trend::Runs& drawn : {trend::decimate(h, 0, 0, 122000, 1000, 60000),
                                         trend::decimate(h, 0, 0, 122000, 1, 60000)})
            for (const QList<QPointF>& run : drawn)
                for (const QPointF& p : run)
                    QVERIFY2(std::isfinite(p.y()), qPrintable(QString::number(p.y())));
    }

    // Decimated: a stretch of gaps or a pause that spans columns breaks the line; a gap inside a
    // column does not.
    void decimationBreaksLinesBetweenColumns_data() {
        QTest::addColumn<int>("gapFrom");
        QTest::addColumn<int>("gapTo");
        QTest::addColumn<bool>("pause");  // a pause instead of gap values
        QTest::addColumn<int>("runs");
        QTest::newRow("gaps over three columns") << 3000 << 6000 << false << 2;
        QTest::newRow("one gap inside a column") << 3050 << 3051 << false << 1;
        QTest::newRow("a pause over three columns") << 3000 << 6000 << true << 2;
    }
    void decimationBreaksLinesBetweenColumns() {
        QFETCH(int, gapFrom);
        QFETCH(int, gapTo);
        QFETCH(bool, pause);
        QFETCH(int, runs);
        std::vector<qint64> times;
        std::vector<float> values;
        for (int i = 0; i < 10000; ++i) {
            if (pause && i >= gapFrom && i < gapTo)
                continue;
            times.push_back(i * 1000LL);
            values.push_back(!pause && i >= gapFrom && i < gapTo ? std::nanf("") : float(i % 7));
        }
        // Ten columns of 1000 samples each, also where the rows do not start a chunk.
        for (const Shape shape : {Shape::Fresh, Shape::FrontDropped}) {
            trend::History h;
            fillHistory(h, times, values, shape);
            QCOMPARE(trend::decimate(h, 0, 0, 9999000, 10, 60000).size(), runs);
        }
    }

    void csvFields_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("number") << QByteArray("12.05") << QByteArray("12.05");
        QTest::newRow("n/c") << QByteArray("n/c") << QByteArray("n/c");
        // Empty text stays empty and gets no pair of quotes.
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("comma") << QByteArray("1,5") << QByteArray("\"1,5\"");
        // Each inner quote is doubled and a pair goes around the whole, so the 8 characters become
        // 12.
        QTest::newRow("quote") << QByteArray("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("line feed") << QByteArray("a\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("carriage return") << QByteArray("a\rb") << QByteArray("\"a\rb\"");
        QTest::newRow("single space") << QByteArray(" ") << QByteArray("\" \"");
    }
    void csvFields() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, field);
        QCOMPARE(trend::csvField(text), field);
    }

    void roundTicks_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("maxIntervals");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::newRow("0..1") << 0.0 << 1.0 << 5 << 0.0 << 1.0 << 0.2;
        // Steps of 2 would need 0..14, seven intervals where five are allowed, so the next round
        // step, 5, is taken and gives three. The row after it allows eight, and there 2 is enough.
        QTest::newRow("0.37..12.9") << 0.37 << 12.9 << 5 << 0.0 << 15.0 << 5.0;
        QTest::newRow("0.37..12.9, 8 steps") << 0.37 << 12.9 << 8 << 0.0 << 14.0 << 2.0;
        // Steps of 10 would still need two intervals to cover 12.9, so a single interval takes 20.
        QTest::newRow("0.37..12.9, 1 step") << 0.37 << 12.9 << 1 << 0.0 << 20.0 << 20.0;
        QTest::newRow("0 steps wanted: 1") << 0.37 << 12.9 << 0 << 0.0 << 20.0 << 20.0;
        // Steps of 2 would run from -4 to 8 in six intervals, one too many; 5 gives three. With
        // ten allowed, 1 fits exactly.
        QTest::newRow("-3..7") << -3.0 << 7.0 << 5 << -5.0 << 10.0 << 5.0;
        QTest::newRow("-3..7, 10 steps") << -3.0 << 7.0 << 10 << -3.0 << 7.0 << 1.0;
        QTest::newRow("7..-3, the other way round") << 7.0 << -3.0 << 10 << -3.0 << 7.0 << 1.0;
        QTest::newRow("-12.9..-0.37") << -12.9 << -0.37 << 5 << -15.0 << 0.0 << 5.0;
        QTest::newRow("1000..1010") << 1000.0 << 1010.0 << 5 << 1000.0 << 1010.0 << 2.0;
        QTest::newRow("Vin 12.0..12.4") << 12.0 << 12.4 << 5 << 12.0 << 12.4 << 0.1;
        QTest::newRow("a supply 11.83..12.46") << 11.83 << 12.46 << 6 << 11.8 << 12.6 << 0.2;
        // Samples are floats: 12.1f is a hair above 12.1 and still ends on the tick at 12.1.
        QTest::newRow("floats 12.0..12.1")
            << 12.0 << static_cast<double>(12.1f) << 5 << 12.0 << 12.1 << 0.02;
        QTest::newRow("floats -0.2..0.8")
            << static_cast<double>(-0.2f) << static_cast<double>(0.8f) << 5 << -0.2 << 0.8 << 0.2;
        // Equal ends still give an axis with some height: 12 lies within 11..13 in four intervals.
        // Zero needs a span of its own, since a share of the value would be zero too.
        QTest::newRow("equal 12") << 12.0 << 12.0 << 5 << 11.0 << 13.0 << 0.5;
        QTest::newRow("equal 0") << 0.0 << 0.0 << 5 << -0.5 << 0.5 << 0.5;
        QTest::newRow("equal -40") << -40.0 << -40.0 << 5 << -42.0 << -38.0 << 1.0;
        // The ends are 1e-6 apart, less than the distance of about 1.9e-6 between neighbouring
        // floats at this size, and the range is widened as for equal values.
        QTest::newRow("closer than a float") << 21.5 << 21.500001 << 5 << 20.0 << 23.0 << 1.0;
        QTest::newRow("huge 0..3e12") << 0.0 << 3e12 << 5 << 0.0 << 3e12 << 1e12;
        // The span of 2e308 is more than a double can hold, so a plain high minus low would be
        // infinite.
        QTest::newRow("whole double span") << -1e308 << 1e308 << 5 << -1e308 << 1e308 << 5e307;
        QTest::newRow("tiny 0..1e-9") << 0.0 << 1e-9 << 5 << 0.0 << 1e-9 << 2e-10;
        QTest::newRow("tiny 1.03e-7..1.31e-7")
            << 1.03e-7 << 1.31e-7 << 5 << 1.0e-7 << 1.4e-7 << 1e-8;
        QTest::newRow("a float's whole span")
            << -3.4028235e38 << 3.4028235e38 << 5 << -4e38 << 4e38 << 2e38;
        QTest::newRow("12.4 and a float's largest")
            << 12.4 << 3.4028235e38 << 5 << 0.0 << 4e38 << 1e38;
        QTest::newRow("denormal float 0..1.4e-45")
            << 0.0 << 1.4e-45 << 5 << 0.0 << 1.5e-45 << 5e-46;
        // An end that is NaN or infinite gives the axis 0..1 in steps of 0.2, the same as the
        // first row.
        QTest::newRow("not a number") << std::nan("") << 5.0 << 5 << 0.0 << 1.0 << 0.2;
        QTest::newRow("infinite") << 0.0 << HUGE_VAL << 5 << 0.0 << 1.0 << 0.2;
    }
    void roundTicks() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, maxIntervals);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        const trend::Ticks t = trend::roundTicks(low, high, maxIntervals);
        // The tolerance follows the expected step, so one rule serves steps from 5e-46 to 5e307.
        // It also works where the expected end is 0, for which a tolerance relative to the value
        // would shrink to nothing.
        const auto near = [&](double a, double b) {
            return std::fabs(a - b) <= std::fabs(step) * 1e-9;
        };
        QVERIFY2(near(t.min, min) && near(t.max, max) && near(t.step, step),
                 qPrintable(QStringLiteral("%1..%2 by %3").arg(t.min).arg(t.max).arg(t.step)));
        // What holds for every range: round steps, ends on a step, around the values, no more
        // steps than asked for, and none of the smaller round steps would have done.
        QVERIFY(isRoundStep(t.step));
        QVERIFY(onStep(t.min, t.step) && onStep(t.max, t.step));
        if (std::isfinite(low) && std::isfinite(high)) {
            // Within a float's precision: the values come from float samples.
            const double hair = std::max(std::fabs(low), std::fabs(high)) * 1.2e-7;
            QVERIFY(t.min <= std::min(low, high) + hair);
            QVERIFY(t.max >= std::max(low, high) - hair);
        }
        // Divided before subtracting: for -1e308..1e308 the difference of the ends would overflow,
        // while 2 - (-2) gives the 4 intervals.
        QCOMPARE(t.intervals, static_cast<int>(std::lround(t.max / t.step - t.min / t.step)));
        // Asking for 0 intervals counts as asking for 1, so there is at least one interval to
        // draw.
        QVERIFY(t.intervals >= 1 && t.intervals <= std::max(1, maxIntervals));
        QVERIFY(t.max > t.min);
        // Labels written with the format tell the ticks apart and read back as them.
        const QByteArray format = trend::tickLabelFormat(t).toLatin1();
        QStringList labels;
        for (int i = 0; i <= t.intervals; ++i) {
            // Counted in steps from zero for the same range's sake: 4 * 5e307 would overflow on
            // its own, but (-2 + 4) * 5e307 is 1e308.
            const double tick = (t.min / t.step + i) * t.step;
            const QString label = QString::asprintf(format.constData(), tick);
            bool ok = false;
            // Less than half a step off means that the label, read back, is nearer to its own tick
            // than to a neighbouring one.
            const double read = label.toDouble(&ok);
            QVERIFY2(ok && std::fabs(read - tick) < t.step / 2,
                     qPrintable(label + QStringLiteral(" for ") + QString::number(tick)));
            QVERIFY2(!labels.contains(label), qPrintable(label));
            labels.append(label);
        }
    }

    void tickLabelFormats_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("firstLabels");
        QTest::newRow("tenths") << 0.0 << 1.0 << "%.1f"
                                << "0.0 0.2 0.4";
        QTest::newRow("whole numbers") << 1000.0 << 1010.0 << "%.0f"
                                       << "1000 1002 1004";
        // The step is 0.05, so one decimal would print 3.35 and a neighbouring tick alike; the
        // number of decimals follows the step, not the size of the values.
        QTest::newRow("hundredths") << 3.3 << 3.5 << "%.2f"
                                    << "3.30 3.35 3.40";
        // Very large and very small steps change to an exponent. With fixed decimals the ticks of
        // 0..1e-9 in the next row would need ten places to differ.
        QTest::newRow("huge") << 0.0 << 3e12 << "%.1g"
                              << "0 1e+12 2e+12";
        QTest::newRow("tiny") << 0.0 << 1e-9 << "%.2g"
                              << "0 2e-10 4e-10";
    }
    void tickLabelFormats() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, format);
        QFETCH(QString, firstLabels);
        const trend::Ticks t = trend::roundTicks(low, high, 5);
        QCOMPARE(trend::tickLabelFormat(t), format);
        QStringList labels;
        for (int i = 0; i < 3; ++i)
            labels.append(QString::asprintf(format.toLatin1().constData(), t.min + i * t.step));
        QCOMPARE(labels.join(QLatin1Char(' ')), firstLabels);
    }

    void contrastRatios_data() {
        QTest::addColumn<uint>("a");
        QTest::addColumn<uint>("b");
        QTest::addColumn<double>("ratio");
        // The ratio is (lighter + 0.05) / (darker + 0.05) in luminance, so white against black
        // gives 1.05 / 0.05 = 21. Swapping the colours changes nothing, as the next row checks.
        QTest::newRow("black on white") << 0x000000u << 0xffffffu << 21.0;
        QTest::newRow("white on black") << 0xffffffu << 0x000000u << 21.0;
        QTest::newRow("same white") << 0xffffffu << 0xffffffu << 1.0;
        QTest::newRow("same grey") << 0x777777u << 0x777777u << 1.0;
        QTest::newRow("same orange") << 0xff7f0eu << 0xff7f0eu << 1.0;
        // These two neighbouring greys lie on either side of 4.5, so a small error in the
        // luminance curve would show here.
        QTest::newRow("#767676 on white") << 0x767676u << 0xffffffu << 4.54;
        QTest::newRow("#777777 on white") << 0x777777u << 0xffffffu << 4.48;
        QTest::newRow("red on white") << 0xff0000u << 0xffffffu << 4.00;
        QTest::newRow("blue on white") << 0x0000ffu << 0xffffffu << 8.59;
        QTest::newRow("green on black") << 0x00ff00u << 0x000000u << 15.30;
        QTest::newRow("alpha byte ignored") << 0xff000000u << 0x00ffffffu << 21.0;
    }
    void contrastRatios() {
        QFETCH(uint, a);
        QFETCH(uint, b);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, which alone can put them off by 0.005.
        QVERIFY2(std::fabs(colour::contrastRatio(a, b) - ratio) < 0.006,
                 qPrintable(QString::number(colour::contrastRatio(a, b))));
    }

    void relativeLuminance() {
        QCOMPARE(colour::relativeLuminance(0x000000u), 0.0);
        QCOMPARE(colour::relativeLuminance(0xffffffu), 1.0);
        // The sRGB curve, not the byte: mid grey is about a fifth as bright as white.
        QVERIFY(std::fabs(colour::relativeLuminance(0x808080u) - 0.2159) < 0.0005);
        // Green weighs most, blue least.
        QVERIFY(std::fabs(colour::relativeLuminance(0x00ff00u) - 0.7152) < 1e-9);
        // A full channel counts as 1 after the curve, so a pure colour's luminance is simply that
        // channel's weight.
        QVERIFY(std::fabs(colour::relativeLuminance(0x0000ffu) - 0.0722) < 1e-9);
    }

    void readableColours_data() {
        QTest::addColumn<uint>("colour");
        QTest::addColumn<uint>("background");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("kept");  // already enough: unchanged
        QTest::newRow("blue on white, line") << 0x1f77b4u << 0xffffffu << 3.0 << true;
        QTest::newRow("orange on white, line") << 0xff7f0eu << 0xffffffu << 3.0 << false;
        QTest::newRow("orange on white, text") << 0xff7f0eu << 0xffffffu << 4.5 << false;
        QTest::newRow("yellow-green on white") << 0xbcbd22u << 0xffffffu << 4.5 << false;
        QTest::newRow("navy on dark grey") << 0x393b79u << 0x2a2a2au << 4.5 << false;
        // The contrast is about 2.98, only just short of 3, so the colour has to change although
        // it nearly passes.
        QTest::newRow("blue on dark grey") << 0x1f77b4u << 0x2a2a2au << 3.0 << false;
        QTest::newRow("orange on dark grey") << 0xff7f0eu << 0x2a2a2au << 3.0 << true;
        QTest::newRow("white on light grey") << 0xffffffu << 0xccccccu << 4.5 << false;
        QTest::newRow("black on black") << 0x000000u << 0x000000u << 3.0 << false;
        // Only darkening can succeed here: on this grey black reaches about 4.69 but white no more
        // than about 4.48.
        QTest::newRow("mid grey on mid grey") << 0x777777u << 0x777777u << 4.5 << false;
    }
    void readableColours() {
        QFETCH(uint, colour);
        QFETCH(uint, background);
        QFETCH(double, ratio);
        QFETCH(bool, kept);
        const colour::Rgb out = colour::readableOn(colour, background, ratio);
        QVERIFY2(colour::contrastRatio(out, background) >= ratio,
                 qPrintable(QString::number(out, 16)));
        QCOMPARE(out == colour, kept);
        // A kept colour may lie far above the ratio, as the blue on white does with about 4.8
        // against 3, so the upper limit below applies only to changed colours.
        if (kept)
            return;
        // Lighter on a dark background, darker on a light one (black and white give the same
        // contrast on a luminance of about 0.179), and not much further than needed.
        const bool lighter = colour::relativeLuminance(out) > colour::relativeLuminance(background);
        // Black and white are equally far from a luminance L when (L + 0.05)² = 1.05 * 0.05, which
        // gives L of about 0.179.
        QCOMPARE(lighter, colour::relativeLuminance(background) < 0.179);
        QVERIFY2(colour::contrastRatio(out, background) < ratio * 1.05,
                 qPrintable(QString::number(colour::contrastRatio(out, background))));
    }

    // Where no mix reaches the ratio, the better of black and white.
    void unreachableContrast() {
        // On this grey black gives about 4.69 and white 4.48; on the darker one below white gives
        // about 6.3 and black 3.3. The result then falls short of the ratio asked for, so a caller
        // cannot take the ratio as guaranteed.
        QCOMPARE(colour::readableOn(0x1f77b4u, 0x777777u, 7.0), 0x000000u);
        QCOMPARE(colour::readableOn(0x1f77b4u, 0x606060u, 7.0), 0xffffffu);
    }

    void isoTimeHasTheZone() {
        // The date, hour and offset depend on the zone of the machine running the test, so the
        // pattern leaves their digits open. The milliseconds, 789, are the same in every zone.
        const QByteArray t = trend::isoTime(1765857906789LL);
        QVERIFY2(QRegularExpression(
                     QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.789(Z|[+-]\d\d:\d\d)$)"))
                     .match(QString::fromLatin1(t))
                     .hasMatch(),
                 t.constData());
        // Reading the text back must give the same instant, which fails if the offset written does
        // not belong to the local time beside it.
        QCOMPARE(
            QDateTime::fromString(QString::fromLatin1(t), Qt::ISODateWithMs).toMSecsSinceEpoch(),
            1765857906789LL);
    }
};

// Starts a QCoreApplication without a GUI, so these tests run without a display. A test that needs
// widgets or fonts cannot be added here as it stands.
QTEST_GUILESS_MAIN(TestTrend)
#include "test_trend.moc"
