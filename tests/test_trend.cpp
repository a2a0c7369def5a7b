// Samples from readings blocks, their decimation for drawing, and CSV fields.

#include <QTest>
#include <cmath>
#include <random>

#include "protocol/frames.h"
#include "trend/csvrecord.h"
#include "trend/decimate.h"
#include "trend/samples.h"

namespace {

// A readings block body of 29 fields, "0" everywhere but where `set` says.
QByteArray body(const QList<QPair<int, QByteArray>>& set) {
    QList<QByteArray> fields(29, QByteArray("0"));
    for (const auto& [field, text] : set)
        fields[field] = text;
    return fields.join(protocol::kFieldSeparator);
}

}  // namespace

class TestTrend : public QObject {
    Q_OBJECT
  private slots:
    void samplesFromBlocks_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("expected");  // NaN: a gap
        const double gap = std::nan("");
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
        QTest::newRow("input high") << body({{20, "1"}}) << 20 << 1.0;
        QTest::newRow("input low") << body({{23, "0"}}) << 23 << 0.0;
        QTest::newRow("output on") << body({{24, "1"}}) << 24 << 1.0;
        QTest::newRow("output off") << body({{28, "0"}}) << 28 << 0.0;
        QTest::newRow("output 2 is no state") << body({{26, "2"}}) << 26 << gap;
        QTest::newRow("output text is no state") << body({{25, "on"}}) << 25 << gap;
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
        connect(&samples, &trend::Samples::added, this, [&] { ++added; });
        samples.addBlock(block, 1000);
        QCOMPARE(added, 1);
        QCOMPARE(samples.size(), 1);
        QCOMPARE(samples.time(0), 1000);
        const float v = samples.value(field, 0);
        if (std::isnan(expected))
            QVERIFY2(std::isnan(v), qPrintable(QString::number(v)));
        else
            QCOMPARE(v, static_cast<float>(expected));
        QCOMPARE(samples.lastTexts(), block.split(protocol::kFieldSeparator));
    }

    void timesNeverGoBack() {
        trend::Samples samples;
        samples.addBlock(body({}), 5000);
        samples.addBlock(body({}), 4000);  // the clock was set back
        samples.addBlock(body({}), 6000);
        QCOMPARE(samples.time(1), 5000);
        QCOMPARE(samples.lowerBound(5500), 2);
        QCOMPARE(samples.lowerBound(7000), 3);
    }

    // For every pixel column of the range, its smallest and largest value are among the points
    // handed over, and never more than two points a column (plus one on each side).
    void decimationKeepsEveryMinAndMax_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("gapEvery");  // 0: no gaps
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<bool>("summarized");
        for (bool summarized : {false, true}) {
            const char* how = summarized ? ", from summaries" : "";
            auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(QString::fromLatin1(name) + QLatin1String(how)));
            };
            *row("a day into 1000 columns")
                << 86400 << 1000 << 0 << 0LL << 86400000LL << summarized;
            *row("with gaps") << 86400 << 997 << 37 << 0LL << 86400000LL << summarized;
            *row("a middle stretch") << 86400 << 640 << 101 << 3600000LL << 7200000LL << summarized;
            *row("one column") << 5000 << 1 << 0 << 0LL << 5000000LL << summarized;
            *row("range beyond the samples")
                << 3000 << 300 << 0 << -100000LL << 9000000LL << summarized;
        }
    }
    void decimationKeepsEveryMinAndMax() {
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(int, gapEvery);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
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
        QFETCH(bool, summarized);
        std::vector<trend::Summary> summaries;
        trend::summarize(summaries, values);
        const trend::Runs runs = trend::decimate(times, values, from, to, columns, 60000, false,
                                                 summarized ? &summaries : nullptr);
        QSet<QPair<qint64, float>> handed;
        qsizetype points = 0;
        for (const QList<QPointF>& run : runs)
            for (const QPointF& p : run) {
                handed.insert({static_cast<qint64>(p.x()), static_cast<float>(p.y())});
                ++points;
            }
        QVERIFY2(points <= 2 * columns + 2, qPrintable(QString::number(points)));

        const double span = static_cast<double>(to - from);
        std::vector<int> minAt(columns, -1), maxAt(columns, -1);
        for (int i = 0; i < count; ++i) {
            if (times[i] < from || times[i] > to || std::isnan(values[i]))
                continue;
            const int c = std::min(
                columns - 1, static_cast<int>(std::floor((times[i] - from) * columns / span)));
            if (minAt[c] < 0 || values[i] < values[minAt[c]])
                minAt[c] = i;
            if (maxAt[c] < 0 || values[i] > values[maxAt[c]])
                maxAt[c] = i;
        }
        for (int c = 0; c < columns; ++c) {
            if (minAt[c] < 0)
                continue;
            QVERIFY2(handed.contains({times[minAt[c]], values[minAt[c]]}),
                     qPrintable(QStringLiteral("minimum of column %1").arg(c)));
            QVERIFY2(handed.contains({times[maxAt[c]], values[maxAt[c]]}),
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
    }
    void decimationBreaksLines() {
        QFETCH(QList<qint64>, times);
        QFETCH(QList<float>, values);
        QFETCH(int, runs);
        const std::vector<qint64> t(times.begin(), times.end());
        const std::vector<float> v(values.begin(), values.end());
        // 1000 columns: every sample has a column of its own.
        QCOMPARE(trend::decimate(t, v, 0, 122000, 1000, 60000).size(), runs);
        QCOMPARE(trend::decimate(t, v, 0, 122000, 1000, 60000, true).size(), runs);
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
        std::vector<trend::Summary> summaries;
        trend::summarize(summaries, values);
        // Ten columns of 1000 samples each.
        QCOMPARE(trend::decimate(times, values, 0, 9999000, 10, 60000).size(), runs);
        QCOMPARE(trend::decimate(times, values, 0, 9999000, 10, 60000, false, &summaries).size(),
                 runs);
    }

    void csvFields_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("number") << QByteArray("12.05") << QByteArray("12.05");
        QTest::newRow("n/c") << QByteArray("n/c") << QByteArray("n/c");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("comma") << QByteArray("1,5") << QByteArray("\"1,5\"");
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

    void isoTimeHasTheZone() {
        const QByteArray t = trend::isoTime(1765857906789LL);
        QVERIFY2(QRegularExpression(
                     QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.789(Z|[+-]\d\d:\d\d)$)"))
                     .match(QString::fromLatin1(t))
                     .hasMatch(),
                 t.constData());
        QCOMPARE(
            QDateTime::fromString(QString::fromLatin1(t), Qt::ISODateWithMs).toMSecsSinceEpoch(),
            1765857906789LL);
    }
};

QTEST_GUILESS_MAIN(TestTrend)
#include "test_trend.moc"
