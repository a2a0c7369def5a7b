// The trend window in the real program: opening it, the series it draws, the chart as a PNG,
// keys and mouse, and a CSV recording of blocks that come through a pseudo-terminal.

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "support/blocks.h"
#include "support/fixture.h"
#include "trend/samples.h"
#include "trend/trendwindow.h"

namespace {

QList<QByteArray> readingsFields(const QByteArray& vin, const QByteArray& ds1) {
    QList<QByteArray> f(29, QByteArray("0"));
    f[5] = vin;
    f[12] = ds1;
    f[13] = "n/c";
    f[24] = "1";
    return f;
}

void pick(TrendWindow* t, const QStringList& names) {
    for (int i = 0; i < control<QListWidget>(t, "TrendSeries")->count(); ++i) {
        QListWidgetItem* item = control<QListWidget>(t, "TrendSeries")->item(i);
        item->setCheckState(names.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Names of the chart's lines that have points drawn.
QStringList drawnNames(TrendWindow* t) {
    QStringList names;
    for (QAbstractSeries* s : control<QChartView>(t, "TrendChart")->chart()->series()) {
        const QList<QListWidgetItem*> rows =
            control<QListWidget>(t, "TrendSeries")->findItems(s->name(), Qt::MatchExactly);
        if (qobject_cast<QLineSeries*>(s) && rows.size() == 1 &&
            t->pointsOf(control<QListWidget>(t, "TrendSeries")->row(rows[0])) > 0 &&
            !names.contains(s->name()))
            names.append(s->name());
    }
    names.sort();
    return names;
}

// Whether the column `ms` of the plot area, as shown, holds a pixel of `colour`.
bool columnHas(TrendWindow* t, const QImage& shown, qint64 ms, const QColor& colour) {
    QChart* chart = control<QChartView>(t, "TrendChart")->chart();
    const QRectF plot = chart->plotArea();
    const double x = plot.left() + plot.width() *
                                       static_cast<double>(ms - (t->viewEnd() - t->viewSpan())) /
                                       static_cast<double>(t->viewSpan());
    for (double y = plot.top() + 1; y < plot.bottom() - 1; y += 1) {
        const QPoint p =
            control<QChartView>(t, "TrendChart")->mapFromScene(chart->mapToScene(QPointF(x, y)));
        if (shown.pixelColor(p).rgb() == colour.rgb())
            return true;
    }
    return false;
}

}  // namespace

class TestTrendWindow : public QObject {
    Q_OBJECT
  private slots:
    void opensOnceFromButtonAndMenu() {
        WindowFixture f;
        QVERIFY(!f.w().trendWindow());
        QVERIFY(f.connect());
        selectPage(f.w(), "ControlPanel");
        QTest::mouseClick(control<QPushButton>(f.w(), "BtTrends"), Qt::LeftButton);
        TrendWindow* t = f.w().trendWindow();
        QVERIFY(t);
        QVERIFY(t->isVisible());
        QVERIFY(!t->isModal());
        t->close();
        QVERIFY(!t->isVisible());
        control<QAction>(f.w(), "MenuItemTrends")->trigger();
        QCOMPARE(f.w().trendWindow(), t);
        QVERIFY(t->isVisible());
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown += (qobject_cast<TrendWindow*>(top) && top->isVisible()) ? 1 : 0;
        QCOMPARE(shown, 1);
        // Every control is found under its name in the window.
        for (const char* name :
             {"TrendSeries", "TrendChart", "TrendLive", "TrendZoomIn", "TrendZoomOut",
              "TrendSavePng", "TrendRecord", "TrendCursor", "TrendRecordState"})
            QVERIFY2(t->findChild<QWidget*>(QString::fromLatin1(name)), name);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Blocks from the device become samples; the picked series are drawn, a disconnected sensor
    // draws nothing, and voltages with temperatures get an axis each.
    void showsThePickedSeries() {
        WindowFixture f;
        QVERIFY(f.connect());
        for (int i = 0; i < 5; ++i)
            f.say(frame('!', readingsFields(QByteArray::number(12.0 + i * 0.1, 'f', 2), "21.5"),
                        '@'));
        QVERIFY(waitFor([&] { return f.w().trendSamples().size() == 5; }));
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        pick(t, {QStringLiteral("Vin"), QStringLiteral("DS1"), QStringLiteral("DS2")});
        t->redraw();
        QCOMPARE(drawnNames(t), (QStringList{QStringLiteral("DS1"), QStringLiteral("Vin")}));
        QList<Qt::Alignment> sides;
        QStringList titles;
        for (QAbstractAxis* axis :
             control<QChartView>(t, "TrendChart")->chart()->axes(Qt::Vertical)) {
            sides.append(axis->alignment());
            titles.append(axis->titleText());
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("V"), QStringLiteral("\u00b0C")}));
        QCOMPARE(sides, (QList<Qt::Alignment>{Qt::AlignLeft, Qt::AlignRight}));

        pick(t, {QStringLiteral("OUT0")});
        t->redraw();
        QCOMPARE(drawnNames(t), QStringList{QStringLiteral("OUT0")});
        QCOMPARE(control<QChartView>(t, "TrendChart")->chart()->axes(Qt::Vertical).size(), 1);

        // The values under the pointer: the sample nearest to it.
        pick(t, {QStringLiteral("Vin"), QStringLiteral("DS2")});
        t->showValuesAt(f.w().trendSamples().time(4));
        QVERIFY2(control<QLabel>(t, "TrendCursor")->text().contains(QStringLiteral("Vin: 12.4 V")),
                 qPrintable(control<QLabel>(t, "TrendCursor")->text()));
        QVERIFY2(control<QLabel>(t, "TrendCursor")->text().contains(QStringLiteral("DS2: gap")),
                 qPrintable(control<QLabel>(t, "TrendCursor")->text()));
    }

    // However many samples the view holds, the chart gets at most two points a pixel column.
    void aLongHistoryIsDecimated() {
        WindowFixture f;
        trend::Samples* s = &f.w().trendSamples();
        const QByteArray body = readingsFields("12.00", "20.0").join(protocol::kFieldSeparator);
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - 86400000LL;
        for (int i = 0; i < 20000; ++i)
            s->addBlock(body, t0 + i * 1000LL);
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        pick(t, {QStringLiteral("Vin"), QStringLiteral("DS1")});
        t->setView(s->time(s->size() - 1), 20000LL * 1000);
        t->redraw();
        const qsizetype columns = static_cast<qsizetype>(
            control<QChartView>(t, "TrendChart")->chart()->plotArea().width());
        QVERIFY(columns > 100);
        QVERIFY2(t->pointsInChart() <= 2 * (2 * columns + 2),
                 qPrintable(QString::number(t->pointsInChart())));
        t->setEveryPoint(true);
        QCOMPARE(t->pointsInChart(), 2 * 20000);
    }

    // Every run of a series is drawn, and every gap between runs stays empty, however many
    // there are in the view.
    void manyGapsStayGaps() {
        WindowFixture f;
        trend::Samples* s = &f.w().trendSamples();
        const QByteArray body = readingsFields("12.00", "20.0").join(protocol::kFieldSeparator);
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - 86400000LL;
        constexpr int kRuns = 120;
        constexpr qint64 kPeriod = 140000;  // 40 s of samples, then 100 s without
        for (int r = 0; r < kRuns; ++r)
            for (qint64 ms = 0; ms <= 40000; ms += 5000)
                s->addBlock(body, t0 + r * kPeriod + ms);
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        t->resize(2200, 700);
        QVERIFY(QTest::qWaitForWindowExposed(t));
        pick(t, {QStringLiteral("Vin")});
        t->setView(t0 + kRuns * kPeriod, kRuns * kPeriod);
        t->redraw();
        QApplication::processEvents();
        const QColor colour = control<QListWidget>(t, "TrendSeries")->item(0)->foreground().color();
        QCOMPARE(control<QListWidget>(t, "TrendSeries")->item(0)->text(), QStringLiteral("Vin"));
        const QImage shown = control<QChartView>(t, "TrendChart")->viewport()->grab().toImage();
        for (int r : {0, 1, kRuns / 2, kRuns - 2, kRuns - 1}) {
            const qint64 run = t0 + r * kPeriod + 20000, gap = t0 + r * kPeriod + 90000;
            QVERIFY2(columnHas(t, shown, run, colour), qPrintable(QString::number(r)));
            if (r < kRuns - 1)
                QVERIFY2(!columnHas(t, shown, gap, colour), qPrintable(QString::number(r)));
        }
    }

    void savesThePng() {
        WindowFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.png"));
        f.w().trendSamples().addBlock(
            readingsFields("12.00", "20.0").join(protocol::kFieldSeparator),
            QDateTime::currentMSecsSinceEpoch());
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        pick(t, {QStringLiteral("Vin")});
        f.dialogs.fileNames.enqueue(path);
        QTest::mouseClick(control<QPushButton>(t, "TrendSavePng"), Qt::LeftButton);
        QImage picture(path);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), control<QChartView>(t, "TrendChart")->size() *
                                     control<QChartView>(t, "TrendChart")->devicePixelRatio());
        // A place where no file can be made: a message, no crash.
        f.dialogs.fileNames.enqueue(dir.filePath(QStringLiteral("no/such/dir/chart.png")));
        QTest::mouseClick(control<QPushButton>(t, "TrendSavePng"), Qt::LeftButton);
        QVERIFY(f.dialogs.last(QStringLiteral("message")));
        QVERIFY(
            f.dialogs.last(QStringLiteral("message"))->text.contains(QStringLiteral("chart.png")));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Keys go where the window system sends them: to the chart after a click on it.
    void keysAndWheelMoveTheView() {
        WindowFixture f;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i < 600; ++i)
            f.w().trendSamples().addBlock(
                readingsFields("12.00", "20.0").join(protocol::kFieldSeparator),
                now - 600000 + i * 1000);
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QTest::mouseClick(control<QChartView>(t, "TrendChart")->viewport(), Qt::LeftButton, {},
                          control<QChartView>(t, "TrendChart")->viewport()->rect().center());
        QCOMPARE(QApplication::focusWidget(), control<QChartView>(t, "TrendChart"));
        const qint64 span = t->viewSpan();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
        QCOMPARE(t->viewSpan(), 2 * span);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
        QCOMPARE(t->viewSpan(), span);
        QVERIFY(t->live());
        const qint64 end = t->viewEnd();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QVERIFY(!t->live());
        QVERIFY(!control<QCheckBox>(t, "TrendLive")->isChecked());
        QCOMPARE(t->viewEnd(), end - span / 10);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QVERIFY(t->live());
        QCOMPARE(t->viewEnd(), end);

        // A wheel turn zooms in around the pointer; a drag to the right goes back in time.
        const QPoint centre = control<QChartView>(t, "TrendChart")->viewport()->rect().center();
        QWheelEvent wheel(
            centre, control<QChartView>(t, "TrendChart")->viewport()->mapToGlobal(centre), QPoint(),
            QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control<QChartView>(t, "TrendChart")->viewport(), &wheel);
        QVERIFY(t->viewSpan() < span);
        const qint64 before = t->viewEnd();
        QTest::mousePress(control<QChartView>(t, "TrendChart")->viewport(), Qt::LeftButton, {},
                          centre);
        QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(100, 0)),
                         control<QChartView>(t, "TrendChart")
                             ->viewport()
                             ->mapToGlobal(QPointF(centre + QPoint(100, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control<QChartView>(t, "TrendChart")->viewport(), &move);
        QTest::mouseRelease(control<QChartView>(t, "TrendChart")->viewport(), Qt::LeftButton, {},
                            centre + QPoint(100, 0));
        QVERIFY(t->viewEnd() < before);
        QVERIFY(!t->live());
    }

    // Blocks through the serial path, one split across two reads, one after the device was
    // unplugged and plugged in again: one line each, fields as sent, times going forward.
    void recordsCsvAcrossAReconnect() {
        WindowFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("readings.csv"));
        QVERIFY(f.connect());
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        f.dialogs.fileNames.enqueue(path);
        QTest::mouseClick(control<QPushButton>(t, "TrendRecord"), Qt::LeftButton);
        QVERIFY(t->recorder().active());

        QList<QList<QByteArray>> sent;
        sent.append(readingsFields("12.05", "21.5"));
        sent.append(readingsFields("11.90", "n/c"));
        sent[1][10] = "a \"b\", c";  // a text the file must quote
        sent.append(readingsFields("12.10", "--"));
        f.say(frame('!', sent[0], '@'));
        const QByteArray split = frame('!', sent[1], '@');
        f.say(split.left(40));
        QCOMPARE(f.w().trendSamples().size(), 1);
        f.say(split.mid(40));
        QVERIFY(waitFor([&] { return f.w().trendSamples().size() == 2; }));

        f.device.closeMaster();  // unplugged
        QVERIFY(waitFor([&] { return !f.w().session().link().isOpen(); }));
        QTest::qWait(1100);
        PtyPair again;
        control<PortComboBox>(f.w(), "ComBox")->setEditText(again.slavePath());
        QVERIFY(f.connect());
        again.write(frame('!', sent[2], '@'));
        QVERIFY(waitFor([&] { return f.w().trendSamples().size() == 3; }));

        // Read while still recording: every line is on disk as it comes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        QVERIFY(csv.endsWith("\r\n"));
        const QList<QByteArray> lines = csv.chopped(1).split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0],
                 QByteArray("time,Vin (ADC),PT1000 (ADC),INP1A (ADC),INP2A (ADC),INP3A (ADC),Vin,"
                            "PT100,INP1A,INP2A,INP3A,DTH t,DTH w,DS1,DS2,DS3,DS4,DS5,DS6,DS7,DS8,"
                            "INP1D,INP2D,INP3D,INP4D,OUT0,OUT1,OUT2,OUT3,OUT4\r"));
        QList<qint64> times;
        for (int i = 0; i < 3; ++i) {
            const QByteArray line = lines[i + 1].chopped(1);  // the "\r"
            const int comma = line.indexOf(',');
            const QDateTime when =
                QDateTime::fromString(QString::fromLatin1(line.left(comma)), Qt::ISODateWithMs);
            QVERIFY2(when.isValid() &&
                         (when.timeSpec() == Qt::OffsetFromUTC || when.timeSpec() == Qt::UTC),
                     line.constData());
            times.append(when.toMSecsSinceEpoch());
            QList<QByteArray> quoted;
            for (const QByteArray& field : sent[i])
                quoted.append(trend::csvField(field));
            QCOMPARE(line.mid(comma + 1), quoted.join(','));
        }
        QVERIFY(lines[2].contains(",\"a \"\"b\"\", c\","));
        QVERIFY(times[0] <= times[1]);
        QVERIFY2(times[2] - times[1] >= 1000, "the time the device was away shows");
        QCOMPARE(t->recorder().lines(), 3);
        QTest::mouseClick(control<QPushButton>(t, "TrendRecord"), Qt::LeftButton);
        QVERIFY(!t->recorder().active());
        QCOMPARE(control<QPushButton>(t, "TrendRecord")->text(),
                 QStringLiteral("Record to CSV\u2026"));
    }

    void recordingToAPlaceThatCannotBeWritten() {
        WindowFixture f;
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        f.dialogs.fileNames.enqueue(QStringLiteral("/proc/no-such-dir/readings.csv"));
        QTest::mouseClick(control<QPushButton>(t, "TrendRecord"), Qt::LeftButton);
        QVERIFY(!t->recorder().active());
        QVERIFY(f.dialogs.last(QStringLiteral("message")));
        QVERIFY(f.dialogs.last(QStringLiteral("message"))
                    ->text.contains(QStringLiteral("readings.csv")));
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(TestTrendWindow)
#include "test_trendwindow.moc"
