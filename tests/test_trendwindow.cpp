// The trend window in the real program: opening it, the series it draws, the chart as a PNG,
// keys and mouse, a CSV recording of blocks that come through a pseudo-terminal, where it opens,
// the ticks of its axes and its colours in a light and a dark palette.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "protocol/contrast.h"
#include "support/blocks.h"
#include "support/fixture.h"
#include "trend/decimate.h"
#include "trend/samples.h"
#include "trend/trendwindow.h"

namespace {

// Builds one block of 29 readings in the order of the CSV columns: index 5 is Vin, 12 is DS1, 13
// is DS2 and 24 is OUT0. DS2 reads "n/c", so every block built here holds one sensor that must
// show as a gap. The remaining fields are "0", which is a real value and does get drawn.
QList<QByteArray> readingsFields(const QByteArray& vin, const QByteArray& ds1) {
    QList<QByteArray> f(29, QByteArray("0"));
    f[5] = vin;
    f[12] = ds1;
    f[13] = "n/c";
    f[24] = "1";
    return f;
}

// Ticks exactly the rows in `names` and unticks the others, so a test does not depend on what the
// window ticked by default. A name that matches no row is ignored without a message; a misspelt
// one shows up only later, as a line that is not there.
void pick(TrendWindow* t, const QStringList& names) {
    for (int i = 0; i < control<QListWidget>(t, "TrendSeries")->count(); ++i) {
        QListWidgetItem* item = control<QListWidget>(t, "TrendSeries")->item(i);
        item->setCheckState(names.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Names of the chart's lines that have points drawn.
QStringList drawnNames(TrendWindow* t) {
    // pointsOf() takes the row in the list, so each chart series is first looked up in the list by
    // its exact name. The row count must be 1, which keeps rows[0] valid for a chart series whose
    // name has no row.
    QStringList names;
    for (QAbstractSeries* s : control<QChartView>(t, "TrendChart")->chart()->series()) {
        const QList<QListWidgetItem*> rows =
            control<QListWidget>(t, "TrendSeries")->findItems(s->name(), Qt::MatchExactly);
        if (qobject_cast<QLineSeries*>(s) && rows.size() == 1 &&
            t->pointsOf(control<QListWidget>(t, "TrendSeries")->row(rows[0])) > 0 &&
            !names.contains(s->name()))
            names.append(s->name());
    }
    // Sorted so that callers can compare with a fixed list whatever order the chart keeps its
    // series in: DS1 comes before Vin even when Vin was added first.
    names.sort();
    return names;
}

// Whether the column `ms` of the plot area, as shown, holds a pixel of `colour`.
bool columnHas(TrendWindow* t, const QImage& shown, qint64 ms, const QColor& colour) {
    // Turns a time into an x in the plot by its share of the view, which ends at viewEnd() and is
    // viewSpan() long. With a span of 60000 ms, a time 15000 ms before the end lies at (60000 -
    // 15000) / 60000 = 0.75 of the plot's width. A time outside the view gives an x outside the
    // plot, so callers pass times within it.
    QChart* chart = control<QChartView>(t, "TrendChart")->chart();
    const QRectF plot = chart->plotArea();
    const double x = plot.left() + plot.width() *
                                       static_cast<double>(ms - (t->viewEnd() - t->viewSpan())) /
                                       static_cast<double>(t->viewSpan());
    // Walks down the column one unit at a time and leaves out the outermost row at the top and
    // bottom, where the plot's border would be met rather than a line.
    for (double y = plot.top() + 1; y < plot.bottom() - 1; y += 1) {
        // The plot area is in the chart's coordinates and the image in the view's, so the point
        // goes through the scene. The result counts logical pixels: `shown` has to be a grab of
        // this same view, taken after the last redraw, with one image pixel for each logical one.
        const QPoint p =
            control<QChartView>(t, "TrendChart")->mapFromScene(chart->mapToScene(QPointF(x, y)));
        // The colours must be equal, not close. A pixel blended with the background at the edge of
        // a smoothed line does not count, so a line is found only where it is drawn in full
        // colour.
        if (shown.pixelColor(p).rgb() == colour.rgb())
            return true;
    }
    return false;
}

// The rows of the series list that are ticked.
QStringList ticked(TrendWindow* t) {
    QStringList names;
    auto* list = control<QListWidget>(t, "TrendSeries");
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            names.append(list->item(i)->text());
    return names;
}

// The position of the series `name` in trend::kSeries.
int seriesIndex(const char* name) {
    // The index found here also serves as the row in the TrendSeries list and as the argument of
    // pointsOf(). The tests therefore rely on the list having its rows in the order of
    // trend::kSeries.
    for (std::size_t i = 0; i < trend::kSeries.size(); ++i)
        if (qstrcmp(trend::kSeries[i].name, name) == 0)
            return static_cast<int>(i);
    // qFatal() ends the program, so a misspelt name stops the run here instead of going on as
    // index -1.
    qFatal("no series %s", name);
    return -1;
}

// The texts the chart shows (axis labels and titles, legend), as drawn in its scene.
QList<QGraphicsTextItem*> chartTexts(TrendWindow* t) {
    // The items of an axis taken off the chart go as the event loop goes round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Takes every visible text item that isn't empty, whichever part of the chart it belongs to.
    // Callers that want the tick labels alone have to filter, as numberLabels() does.
    QList<QGraphicsTextItem*> texts;
    for (QGraphicsItem* item : control<QChartView>(t, "TrendChart")->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            text && text->isVisible() && !text->toPlainText().isEmpty())
            texts.append(text);
    return texts;
}

// The labels of the chart that are numbers (the value axes' ticks), in the order of their value.
QList<double> numberLabels(TrendWindow* t, QStringList* texts = nullptr) {
    QList<QPair<double, QString>> found;
    for (QGraphicsTextItem* item : chartTexts(t)) {
        bool ok = false;
        const double v = item->toPlainText().toDouble(&ok);
        if (ok)
            found.append({v, item->toPlainText()});
    }
    // The scene gives its items in no useful order. Sorting the pairs by value puts the lowest
    // tick first and keeps each text beside its number, so values[i] and texts[i] belong together.
    // `texts` is appended to, so it should come in empty.
    std::sort(found.begin(), found.end());
    QList<double> values;
    for (const auto& [v, text] : found) {
        values.append(v);
        if (texts)
            texts->append(text);
    }
    return values;
}

// A trend window of its own, over samples of its own.
struct LoneWindow {
    // The window holds pointers to `samples` and `dialogs`. Members are destroyed in reverse
    // order, so with `window` declared last it goes first, while both are still there. Moving it
    // up would leave it with dangling pointers at the end.
    trend::Samples samples;
    ScriptedDialogs dialogs;
    std::unique_ptr<TrendWindow> window;
    explicit LoneWindow(QWidget* owner = nullptr) {
        window = std::make_unique<TrendWindow>(&samples, &dialogs, owner);
    }
    TrendWindow* t() { return window.get(); }
    // Samples a second apart up to now, with Vin and DS1 from `vin` and `ds1` and the outputs
    // switching on and off.
    void fill(const QList<QByteArray>& vin, const QList<QByteArray>& ds1) {
        // The longer list sets the number of samples. The times run from n seconds ago to one
        // second ago: with three samples they lie 3, 2 and 1 s before now, in rising order and
        // none in the future.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qsizetype n = std::max(vin.size(), ds1.size());
        for (qsizetype i = 0; i < n; ++i) {
            // The shorter list is filled up with its own first value, and an empty one with the
            // default. For Vin {12.0, 12.4, 12.1} and DS1 {20, 22} the third sample gets Vin 12.1
            // and DS1 20.
            QList<QByteArray> f =
                readingsFields(vin.value(i, vin.value(0, "12")), ds1.value(i, ds1.value(0, "20")));
            // Fields 24 to 28 are OUT0 to OUT4. The parity of i + out makes each output change
            // with every sample and makes neighbours opposite: in sample 0, OUT0 is 0 and OUT1 is
            // 1; in sample 1 it is the other way round.
            for (int out = 24; out < 29; ++out)
                f[out] = (i + out) % 2 ? "1" : "0";
            samples.addFields(f, now - (n - i) * 1000);
        }
    }
};

// Sets the application's palette and puts the one before back when it goes.
struct PaletteScope {
    // The member initialiser runs before the constructor's body, so this copy is taken before the
    // new palette is set. A test that fails half way returns from its function, and the destructor
    // still restores the palette for the tests after it.
    QPalette before = QApplication::palette();
    explicit PaletteScope(const QPalette& palette) { QApplication::setPalette(palette); }
    ~PaletteScope() { QApplication::setPalette(before); }
};

// `text` can be chosen so that a row can ask for text that hardly stands out from the background.
QPalette darkPalette(const QColor& text = QColor(0xee, 0xee, 0xee)) {
    QPalette p;
    // Both groups are set because a test window may or may not be the active one, and the colours
    // must be the same either way. The Disabled group keeps what QPalette's constructor gives it.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, QColor(0x23, 0x23, 0x23));
        p.setColor(group, QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        p.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return p;
}

double contrast(const QColor& a, const QColor& b) {
    return colour::contrastRatio(a.rgb(), b.rgb());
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
        for (const char* name : {"TrendSeries", "TrendChart", "TrendLive", "TrendZoomIn",
                                 "TrendZoomOut", "TrendSavePng", "TrendRecord", "TrendCursor",
                                 "TrendRecordState", "TrendDetail", "TrendThinned"})
            QVERIFY2(t->findChild<QWidget*>(QString::fromLatin1(name)), name);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Blocks from the device become samples; the picked series are drawn, a disconnected sensor
    // draws nothing, and voltages with temperatures get an axis each.
    void showsThePickedSeries() {
        WindowFixture f;
        QVERIFY(f.connect());
        // Sends 12.00, 12.10 and so on to 12.40, so that each sample can be told from the others
        // by its Vin. The blocks are read from a pseudo-terminal as the event loop turns, which is
        // why the count is waited for before the window is opened.
        for (int i = 0; i < 5; ++i)
            f.say(frame('!', readingsFields(QByteArray::number(12.0 + i * 0.1, 'f', 2), "21.5"),
                        '@'));
        QVERIFY(waitFor([&] { return f.w().trendSamples().size() == 5; }));
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        pick(t, {QStringLiteral("Vin"), QStringLiteral("DS1"), QStringLiteral("DS2")});
        t->redraw();
        // DS2 is ticked too, but its field is "n/c" in every block. It has no points, and
        // drawnNames() leaves it out.
        QCOMPARE(drawnNames(t), (QStringList{QStringLiteral("DS1"), QStringLiteral("Vin")}));
        QList<Qt::Alignment> sides;
        QStringList titles;
        for (QAbstractAxis* axis :
             control<QChartView>(t, "TrendChart")->chart()->axes(Qt::Vertical)) {
            sides.append(axis->alignment());
            titles.append(axis->titleText());
        }
        // The order matters here as well as the content: volts come first, on the left, and
        // degrees second, on the right.
        QCOMPARE(titles, (QStringList{QStringLiteral("V"), QStringLiteral("\u00b0C")}));
        QCOMPARE(sides, (QList<Qt::Alignment>{Qt::AlignLeft, Qt::AlignRight}));

        // With a state alone in the picture, the axes for volts and degrees must have been taken
        // off the chart, not just left without lines.
        pick(t, {QStringLiteral("OUT0")});
        t->redraw();
        QCOMPARE(drawnNames(t), QStringList{QStringLiteral("OUT0")});
        QCOMPARE(control<QChartView>(t, "TrendChart")->chart()->axes(Qt::Vertical).size(), 1);

        // The values under the pointer: the sample nearest to it.
        pick(t, {QStringLiteral("Vin"), QStringLiteral("DS2")});
        // Sample 4 is the last of the five: 12.0 + 4 * 0.1 was sent as "12.40" and is shown as
        // "12.4". DS2 has a sample at that moment too, but no number in it, so the label has to
        // say "gap" instead of showing a value.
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
        // addBlock() takes the body as one piece, with the separators between the fields, so the
        // list is joined first. This skips the serial path and lets the test choose the times.
        const QByteArray body = readingsFields("12.00", "20.0").join(protocol::kFieldSeparator);
        // The history starts 24 hours ago. 20000 samples a second apart take 5 h 33 min 20 s, so
        // all of them lie in the past.
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - 86400000LL;
        for (int i = 0; i < 20000; ++i)
            s->addBlock(body, t0 + i * 1000LL);
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        pick(t, {QStringLiteral("Vin"), QStringLiteral("DS1")});
        // The view ends at the last sample, 19999 s after the first, and is 20000 s long. It
        // starts one second before the first sample, so the whole history is in view.
        t->setView(s->time(s->size() - 1), 20000LL * 1000);
        t->redraw();
        const qsizetype columns = static_cast<qsizetype>(
            control<QChartView>(t, "TrendChart")->chart()->plotArea().width());
        // Guards the bound below: a chart that has not been laid out has next to no width, and the
        // limit would then say nothing about a real one.
        QVERIFY(columns > 100);
        // Two series, each with at most two points a column and two more. For a plot 800 pixels
        // wide that is 2 * (2 * 800 + 2) = 3204 points, where the samples themselves would give
        // 40000.
        QVERIFY2(t->pointsInChart() <= 2 * (2 * columns + 2),
                 qPrintable(QString::number(t->pointsInChart())));
        t->setEveryPoint(true);
        // With every point asked for, both series give all their 20000 samples. That also shows
        // that the small count above came from thinning out and not from samples being out of
        // view.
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
        // Each run has nine samples, at 0, 5, up to 40 s. The 120 periods of 140 s make 16800 s,
        // or 4 h 40 min, so the last run still ends well before now.
        for (int r = 0; r < kRuns; ++r)
            for (qint64 ms = 0; ms <= 40000; ms += 5000)
                s->addBlock(body, t0 + r * kPeriod + ms);
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        // The window has to be wide enough for a gap to cover whole pixels. In a plot of 1800
        // pixels a period takes 1800 / 120 = 15 of them, about 4 for the run and 11 for the gap.
        t->resize(2200, 700);
        QVERIFY(QTest::qWaitForWindowExposed(t));
        pick(t, {QStringLiteral("Vin")});
        // The view spans exactly the 120 periods, from t0 to the end of the last one, so the first
        // and the last run are both inside it.
        t->setView(t0 + kRuns * kPeriod, kRuns * kPeriod);
        t->redraw();
        QApplication::processEvents();
        const QColor colour = control<QListWidget>(t, "TrendSeries")->item(0)->foreground().color();
        QCOMPARE(control<QListWidget>(t, "TrendSeries")->item(0)->text(), QStringLiteral("Vin"));
        const QImage shown = control<QChartView>(t, "TrendChart")->viewport()->grab().toImage();
        for (int r : {0, 1, kRuns / 2, kRuns - 2, kRuns - 1}) {
            // The middle of the run is at 20 s, and the middle of the gap, which goes from 40 to
            // 140 s, is at 90 s. Checking there keeps clear of the edges, where a line's width or
            // rounding to a pixel could reach over.
            const qint64 run = t0 + r * kPeriod + 20000, gap = t0 + r * kPeriod + 90000;
            QVERIFY2(columnHas(t, shown, run, colour), qPrintable(QString::number(r)));
            // The last run has no other after it, so what follows it is no gap between runs and is
            // left out.
            if (r < kRuns - 1)
                QVERIFY2(!columnHas(t, shown, gap, colour), qPrintable(QString::number(r)));
        }
    }

    // The name for the file dialog has to be queued before the click, because the dialog is
    // answered while the click is being handled. The second half repeats the save with a path in a
    // directory that does not exist.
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
        // Reading the file back proves more than its being there: QImage stays null when the file
        // is missing or cannot be decoded as a picture.
        QImage picture(path);
        QVERIFY(!picture.isNull());
        // The chart, with its title above it.
        const QSize chart = control<QChartView>(t, "TrendChart")->size() *
                            control<QChartView>(t, "TrendChart")->devicePixelRatio();
        // The picture is measured in device pixels and the widget in logical ones, hence the
        // factor devicePixelRatio() above. Only the height may differ, by the title.
        QCOMPARE(picture.width(), chart.width());
        QVERIFY(picture.height() > chart.height());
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
        // The click gives the chart the keyboard focus. The keys after it go to whatever widget
        // has the focus, not to the chart by name, so they would miss if the click did not move
        // it.
        QTest::mouseClick(control<QChartView>(t, "TrendChart")->viewport(), Qt::LeftButton, {},
                          control<QChartView>(t, "TrendChart")->viewport()->rect().center());
        QCOMPARE(QApplication::focusWidget(), control<QChartView>(t, "TrendChart"));
        const qint64 span = t->viewSpan();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
        // Minus doubles the span and plus halves it, so one of each gives the exact span back.
        // Neither moves the view off the newest samples, and it is still live afterwards.
        QCOMPARE(t->viewSpan(), 2 * span);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
        QCOMPARE(t->viewSpan(), span);
        QVERIFY(t->live());
        const qint64 end = t->viewEnd();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QVERIFY(!t->live());
        QVERIFY(!control<QCheckBox>(t, "TrendLive")->isChecked());
        // One step to the left is a tenth of the span: a view of ten minutes would move by one
        // minute. Going back in time also ends live mode, and the check box has to follow.
        QCOMPARE(t->viewEnd(), end - span / 10);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QVERIFY(t->live());
        // No sample arrives between the two readings of viewEnd(), so returning to live mode has
        // to land on exactly the same end.
        QCOMPARE(t->viewEnd(), end);

        // A wheel turn zooms in around the pointer; a drag to the right goes back in time.
        const QPoint centre = control<QChartView>(t, "TrendChart")->viewport()->rect().center();
        // An angle delta of 120 is one notch of an ordinary wheel, and a positive one turns away
        // from the user. How far it zooms is left open; the span only has to get smaller.
        QWheelEvent wheel(
            centre, control<QChartView>(t, "TrendChart")->viewport()->mapToGlobal(centre), QPoint(),
            QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control<QChartView>(t, "TrendChart")->viewport(), &wheel);
        QVERIFY(t->viewSpan() < span);
        const qint64 before = t->viewEnd();
        QTest::mousePress(control<QChartView>(t, "TrendChart")->viewport(), Qt::LeftButton, {},
                          centre);
        // A move event names no button of its own, so that argument is NoButton. The left button
        // is passed as held down, which is what makes this a drag and not a mere move of the
        // pointer.
        QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(100, 0)),
                         control<QChartView>(t, "TrendChart")
                             ->viewport()
                             ->mapToGlobal(QPointF(centre + QPoint(100, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control<QChartView>(t, "TrendChart")->viewport(), &move);
        QTest::mouseRelease(control<QChartView>(t, "TrendChart")->viewport(), Qt::LeftButton, {},
                            centre + QPoint(100, 0));
        // Dragging 100 pixels to the right pulls earlier times into view, so the end of the view
        // must be earlier than before the drag.
        QVERIFY(t->viewEnd() < before);
        QVERIFY(!t->live());
    }

    // Blocks through the serial path, one split across two reads, one after the device was
    // unplugged and plugged in again: one line each, fields as sent, times going forward.
    void recordsCsvAcrossAReconnect() {
        WindowFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("readings.csv"));
        // The device's port, as its stable name: the same path when it is plugged in again (a
        // new port would be another device, whose samples start a series of their own).
        const QString port = dir.filePath(QStringLiteral("ttyACM0"));
        QVERIFY(QFile::link(f.device.slavePath(), port));
        control<PortComboBox>(f.w(), "ComBox")->setEditText(port);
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
        QVERIFY(QFile::remove(port) && QFile::link(again.slavePath(), port));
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
                            "PT100,INP1A,INP2A,INP3A,DHT t,DHT h,DS1,DS2,DS3,DS4,DS5,DS6,DS7,DS8,"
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
        // Nothing can be created under /proc, not even by root, so the attempt fails whichever
        // user runs the tests.
        f.dialogs.fileNames.enqueue(QStringLiteral("/proc/no-such-dir/readings.csv"));
        QTest::mouseClick(control<QPushButton>(t, "TrendRecord"), Qt::LeftButton);
        QVERIFY(!t->recorder().active());
        QVERIFY(f.dialogs.last(QStringLiteral("message")));
        QVERIFY(f.dialogs.last(QStringLiteral("message"))
                    ->text.contains(QStringLiteral("readings.csv")));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // However large the window was made, all of it opens on the screen: through the main
    // window, without an owner, and over an owner in a corner of the screen.
    void opensOnTheScreen_data() {
        QTest::addColumn<QString>("owner");
        QTest::newRow("from the main window") << "main";
        QTest::newRow("no owner") << "none";
        QTest::newRow("owner in the top left corner") << "top left";
        QTest::newRow("owner in the bottom right corner") << "bottom right";
    }
    void opensOnTheScreen() {
        QFETCH(QString, owner);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Locals are destroyed in reverse order. `lone` comes after `ownerWindow`, so the trend
        // window is gone before the widget it was given as its owner.
        std::unique_ptr<WindowFixture> f;
        std::unique_ptr<QWidget> ownerWindow;
        std::unique_ptr<LoneWindow> lone;
        TrendWindow* t = nullptr;
        if (owner == QLatin1String("main")) {
            f = std::make_unique<WindowFixture>();
            f->w().showTrends();
            t = f->w().trendWindow();
        } else {
            if (owner != QLatin1String("none")) {
                ownerWindow = std::make_unique<QWidget>();
                ownerWindow->resize(300, 200);
                // bottomRight() is the last pixel inside the rectangle, so going back 299 and 199
                // makes a 300 x 200 window end exactly there. With an area of 1920 x 1080 from 0,0
                // that is 1919 - 299 = 1620 and 1079 - 199 = 880.
                ownerWindow->move(owner == QLatin1String("top left")
                                      ? available.topLeft()
                                      : available.bottomRight() - QPoint(299, 199));
                ownerWindow->show();
                QVERIFY(QTest::qWaitForWindowExposed(ownerWindow.get()));
            }
            lone = std::make_unique<LoneWindow>(ownerWindow.get());
            t = lone->t();
            // Larger than any screen it could open on.
            t->resize(available.size() + QSize(300, 200));
            t->showTrends();
        }
        // The window's place and frame are settled only when the window system has shown it;
        // frameGeometry() means little before that.
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QApplication::processEvents();
        // Puts the window's and the screen's rectangles into the failure message, as the screen
        // differs from machine to machine.
        const auto where = [&] {
            const QRect r = t->frameGeometry();
            return QStringLiteral("%1,%2 %3x%4 on %5,%6 %7x%8")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(available.x())
                .arg(available.y())
                .arg(available.width())
                .arg(available.height());
        };
        // frameGeometry() includes the title bar and borders, so a window whose contents fit but
        // whose title bar lies off the screen fails here.
        QVERIFY2(available.contains(t->frameGeometry()), qPrintable(where()));
        QVERIFY2(t->width() <= available.width() && t->height() <= available.height(),
                 qPrintable(where()));
        // Room for the chart: the window was made smaller, not squeezed to nothing.
        QVERIFY(control<QChartView>(t, "TrendChart")->height() > available.height() / 3);
        // Shown again after a close, it stays where it was.
        const QRect placed = t->frameGeometry();
        t->close();
        t->showTrends();
        QApplication::processEvents();
        QCOMPARE(t->frameGeometry(), placed);
    }

    // The first view draws the supply voltage rather than an empty chart.
    void firstViewShowsVin() {
        WindowFixture f;
        f.w().trendSamples().addBlock(
            readingsFields("12.30", "20.0").join(protocol::kFieldSeparator),
            QDateTime::currentMSecsSinceEpoch());
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        // pick() is not called in this test: it checks what the window ticks by itself.
        QCOMPARE(ticked(t), QStringList{QStringLiteral("Vin")});
        QCOMPARE(drawnNames(t), QStringList{QStringLiteral("Vin")});
        QVERIFY(t->pointsOf(seriesIndex("Vin")) > 0);
        const QList<QAbstractAxis*> axes =
            control<QChartView>(t, "TrendChart")->chart()->axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        QCOMPARE(axes[0]->titleText(), QStringLiteral("V"));
    }

    // The value axes step in round numbers from a round start to a round end around the values;
    // the state axis shows 0 and 1 and nothing else.
    void roundTicksOnTheAxes_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QList<QByteArray>>("values");
        QTest::newRow("Vin 12.0 to 12.4")
            << "Vin" << QList<QByteArray>{"12.0", "12.1", "12.4", "12.2"};
        QTest::newRow("Vin 11.83 to 12.46") << "Vin" << QList<QByteArray>{"11.83", "12.46"};
        QTest::newRow("DS1 -3 to 7") << "DS1" << QList<QByteArray>{"-3", "2", "7"};
        QTest::newRow("DS1 0.37 to 12.9") << "DS1" << QList<QByteArray>{"0.37", "12.9"};
        QTest::newRow("Vin 1000 to 1010") << "Vin" << QList<QByteArray>{"1000", "1010"};
        // Equal values leave a range of zero. The axis still has to widen it, or there would be no
        // step and no three labels to check.
        QTest::newRow("Vin steady") << "Vin" << QList<QByteArray>{"12.05", "12.05", "12.05"};
        // Nothing is drawn in this row, so the check of the values finds nothing to compare. The
        // axis must have round ticks all the same.
        QTest::newRow("DS1 no values") << "DS1" << QList<QByteArray>{"n/c", "n/c"};
        // The value here only fills DS1. OUT0 itself comes from LoneWindow::fill(), which switches
        // the outputs.
        QTest::newRow("OUT0") << "OUT0" << QList<QByteArray>{"12"};
    }
    void roundTicksOnTheAxes() {
        QFETCH(QString, series);
        QFETCH(QList<QByteArray>, values);
        LoneWindow w;
        const bool vin = series == QLatin1String("Vin");
        // The values go to Vin or to DS1, and the other of the two gets a single steady value,
        // which fill() repeats for each sample.
        w.fill(vin ? values : QList<QByteArray>{"12"}, vin ? QList<QByteArray>{"20"} : values);
        TrendWindow* t = w.t();
        t->showTrends();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        pick(t, {series});
        // At most four samples a second apart end where the view ends, so 60 s take in every one.
        t->setView(w.samples.time(w.samples.size() - 1), 60 * 1000);
        t->redraw();
        QApplication::processEvents();
        const QList<QAbstractAxis*> axes =
            control<QChartView>(t, "TrendChart")->chart()->axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        auto* axis = qobject_cast<QValueAxis*>(axes[0]);
        QVERIFY(axis);
        QStringList texts;
        const QList<double> labels = numberLabels(t, &texts);
        const QString shown = texts.join(QLatin1Char(' '));
        // A state has no round steps to check: the labels must be exactly 0 and 1, with a margin
        // of at most 0.2 beyond each so that the lines do not lie on the plot's edge.
        if (series == QLatin1String("OUT0")) {
            QCOMPARE(texts, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
            QVERIFY2(axis->min() < 0 && axis->min() >= -0.2, qPrintable(shown));
            QVERIFY2(axis->max() > 1 && axis->max() <= 1.2, qPrintable(shown));
            return;
        }
        QVERIFY2(labels.size() >= 3 && labels.size() <= 11, qPrintable(shown));
        // Labels at the ends of the axis, all a round step apart.
        QVERIFY2(std::fabs(labels.first() - axis->min()) < 1e-9 &&
                     std::fabs(labels.last() - axis->max()) < 1e-9,
                 qPrintable(shown));
        QCOMPARE(labels.size(), axis->tickCount());
        const double step = labels[1] - labels[0];
        // Splits the step into a power of ten and a factor, which must be 1, 2 or 5. For a step of
        // 0.2, log10 is about -0.7, so the unit is 0.1 and the factor 2. The 1e-9 is for rounding:
        // 12.1 - 12.0 comes out slightly below 0.1, and without it floor() would give -2, a unit
        // of 0.01 and a factor of 10.
        const double unit = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double m = step / unit;
        QVERIFY2(std::fabs(m - 1) < 1e-6 || std::fabs(m - 2) < 1e-6 || std::fabs(m - 5) < 1e-6,
                 qPrintable(shown));
        for (qsizetype i = 1; i < labels.size(); ++i)
            QVERIFY2(std::fabs(labels[i] - labels[i - 1] - step) < step * 1e-6, qPrintable(shown));
        // The first label must be a whole multiple of the step. 11.8 with a step of 0.2 is 59
        // steps and passes; 11.9 would be 59.5 and fail. Together with the equal distances this
        // makes every label round.
        QVERIFY2(std::fabs(labels[0] / step - std::round(labels[0] / step)) < 1e-6,
                 qPrintable(shown));
        // Around every value drawn.
        for (const QByteArray& v : values) {
            // "n/c" is not a number and cannot lie on the axis, so it is passed over.
            bool ok = false;
            const double value = v.toDouble(&ok);
            if (ok)
                QVERIFY2(value >= labels.first() && value <= labels.last(),
                         qPrintable(v + " in " + shown));
        }
        // One way of writing all of them: as many decimals each.
        for (const QString& text : texts)
            QCOMPARE(text.section(QLatin1Char('.'), 1).size(),
                     texts[0].section(QLatin1Char('.'), 1).size());
    }

    // Readings that are no finite number are gaps, whatever they look like; the value axes
    // cover every value drawn, however large or small, with one series ticked or many.
    void axesCoverEveryValueDrawn_data() {
        QTest::addColumn<QStringList>("series");
        // PT100 and the analogue inputs read these, one block every 0.3 s; Vin and DS1 are
        // steady, OUT0 switches.
        QTest::addColumn<QList<QByteArray>>("readings");
        QTest::addColumn<QList<int>>("gapAt");  // readings between two runs of PT100's line
        const QStringList seven = {QStringLiteral("Vin"),   QStringLiteral("PT100"),
                                   QStringLiteral("INP1A"), QStringLiteral("INP2A"),
                                   QStringLiteral("INP3A"), QStringLiteral("DS1"),
                                   QStringLiteral("OUT0")};
        // Mixes plain numbers with texts that a parser might let through: 1e999 is too large for a
        // double, 1e308 fits a double but not a float, and "12,5V" only starts like a number.
        // Readings 1 to 7 must all be gaps, between 12.1 and 12.2.
        const QList<QByteArray> probe = {"12.1",   "1e999", "nan",   "-inf",   "1e308",
                                         "-1e308", "12,5V", "\"q\"", "12.2",   "abc",
                                         "",       "12.3",  "0x1A",  "1e-320", "12.4"};
        const QList<int> probeGaps = {1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("PT100") << QStringList{QStringLiteral("PT100")} << probe << probeGaps;
        QTest::newRow("seven series") << seven << probe << probeGaps;
        // The largest and smallest a float holds.
        const QList<QByteArray> extremes = {"12.1", "3.4e38", "12.2", "nan",  "-3.4e38",
                                            "12.3", "1e-40",  "12.4", "1e-45"};
        QTest::newRow("a float's extremes") << seven << extremes << QList<int>{3};
    }
    void axesCoverEveryValueDrawn() {
        QFETCH(QStringList, series);
        QFETCH(QList<QByteArray>, readings);
        QFETCH(QList<int>, gapAt);
        LoneWindow w;
        // Up to 15 readings 0.3 s apart take 4.2 s, so starting 5 s ago keeps every one in the
        // past.
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - 5000;
        for (qsizetype i = 0; i < readings.size(); ++i) {
            QList<QByteArray> f = readingsFields("24.5", "-5.5");
            // Fields 6 to 9 are PT100 and INP1A to INP3A. They all get the same reading, so the
            // trouble appears on the axis for volts and the one for degrees at once.
            for (int field : {6, 7, 8, 9})
                f[field] = readings[i];
            f[24] = i % 2 ? "1" : "0";
            w.samples.addFields(f, t0 + i * 300);
        }
        TrendWindow* t = w.t();
        t->showTrends();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        pick(t, series);
        // The view ends one second after the last sample and is 10 s long, so it holds all the
        // samples with room on both sides. Drawing every point then makes pointsOf() comparable
        // with the number of finite samples.
        t->setView(w.samples.time(w.samples.size() - 1) + 1000, 10 * 1000);
        t->setEveryPoint(true);
        QApplication::processEvents();
        QChart* chart = control<QChartView>(t, "TrendChart")->chart();
        for (const QString& name : series) {
            const int index = seriesIndex(qPrintable(name));
            const trend::SeriesInfo& info = trend::kSeries[static_cast<std::size_t>(index)];
            // The axis is found through the series itself and not by its title: what counts is the
            // range its line is really drawn against.
            QValueAxis* axis = nullptr;
            for (QAbstractSeries* s : chart->series())
                if (s->name() == name)
                    for (QAbstractAxis* a : s->attachedAxes())
                        if (a->orientation() == Qt::Vertical)
                            axis = qobject_cast<QValueAxis*>(a);
            QVERIFY2(axis, qPrintable(name));
            const QString range =
                QStringLiteral("%1: %2 to %3").arg(name).arg(axis->min()).arg(axis->max());
            qsizetype finite = 0;
            for (qsizetype i = 0; i < w.samples.size(); ++i) {
                // A stored sample is either a finite number or NaN, which marks a gap. An infinity
                // would get past the test for NaN and ruin the range of the axis.
                const float v = w.samples.value(info.field, i);
                QVERIFY2(std::isnan(v) || std::isfinite(v), qPrintable(range));
                if (std::isnan(v))
                    continue;
                ++finite;
                // Within a float's precision: the values are floats.
                const double hair = std::fabs(static_cast<double>(v)) * 1.2e-7;
                QVERIFY2(axis->min() <= v + hair && v - hair <= axis->max(),
                         qPrintable(QString::number(static_cast<double>(v)) + " off " + range));
            }
            // Each of them is drawn, and nothing else (a state also at the corner of each step).
            if (info.unit != trend::Unit::State)
                QCOMPARE(t->pointsOf(index), finite);
            // Each set of readings has at least the four plain numbers 12.1 to 12.4. More may
            // count, as the tiny ones do when they are kept. Series with steady values must have a
            // number in every sample.
            const bool fromReadings = info.field >= 6 && info.field <= 9;
            QVERIFY2(finite >= (fromReadings ? 4 : readings.size()), qPrintable(range));
        }
        // Where PT100 read no number, its line is broken: no point drawn as 0 or off the plot.
        const QColor colour = control<QListWidget>(t, "TrendSeries")
                                  ->item(seriesIndex("PT100"))
                                  ->foreground()
                                  .color();
        const QImage shown = control<QChartView>(t, "TrendChart")->viewport()->grab().toImage();
        // Reading i was taken at t0 + i * 300 ms, so that is the column to look at. PT100's colour
        // anywhere in it would mean that the line had been carried across the gap.
        for (int i : gapAt)
            QVERIFY2(!columnHas(t, shown, t0 + i * 300, colour), qPrintable(readings[i]));
    }

    // Escape and Ctrl+W close the window wherever the focus is in it.
    void keysCloseTheWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Four widgets with two shortcuts each give eight rows. These widgets use keys themselves,
        // the list and the chart above all, and could swallow one before the window gets it.
        for (const char* focus : {"TrendChart", "TrendSeries", "TrendLive", "TrendSavePng"}) {
            QTest::addRow("Escape in %s", focus)
                << focus << int(Qt::Key_Escape) << int(Qt::NoModifier);
            QTest::addRow("Ctrl+W in %s", focus)
                << focus << int(Qt::Key_W) << int(Qt::ControlModifier);
        }
    }
    void keysCloseTheWindow() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowFixture f;
        f.w().showTrends();
        TrendWindow* t = f.w().trendWindow();
        t->activateWindow();
        // Only a widget in the active window can have the application's focus. Without this wait
        // setFocus() would merely be remembered, and the comparison after it would fail.
        QVERIFY(QTest::qWaitForWindowActive(t));
        control(t, focus)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), control(t, focus));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(!t->isVisible());
        // Closed, not gone: the same window comes back.
        f.w().showTrends();
        QCOMPARE(f.w().trendWindow(), t);
        QVERIFY(t->isVisible());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The save dialog offers a name from the device and the day, and a name typed without a
    // suffix gets the file type's.
    void savesUnderTheSuggestedName_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("offered");  // DATE: today
        QTest::addColumn<QString>("written");
        // The rows cover both buttons with and without a device name. The space in "Tank A1"
        // becomes a hyphen in the file name, and without a name a fixed word takes its place.
        QTest::newRow("PNG, no name") << ""
                                      << "TrendSavePng"
                                      << "velkor_DATE.png"
                                      << "trend.png";
        QTest::newRow("PNG, named") << "Tank A1"
                                    << "TrendSavePng"
                                    << "Tank-A1_DATE.png"
                                    << "trend.png";
        QTest::newRow("CSV, no name") << ""
                                      << "TrendRecord"
                                      << "velkor_DATE.csv"
                                      << "trend.csv";
        QTest::newRow("CSV, named") << "Tank A1"
                                    << "TrendRecord"
                                    << "Tank-A1_DATE.csv"
                                    << "trend.csv";
    }
    void savesUnderTheSuggestedName() {
        QFETCH(QString, device);
        QFETCH(QString, button);
        QFETCH(QString, offered);
        QFETCH(QString, written);
        LoneWindow w;
        w.fill({"12.0", "12.2"}, {"20"});
        TrendWindow* t = w.t();
        // With no name in the row the setter is not called at all, so this tests the window as it
        // is when nobody has named the device.
        if (!device.isEmpty())
            t->setDeviceName(device);
        t->showTrends();
        QTemporaryDir dir;
        // The day is read before and after the click, and either may be in the offered name. A run
        // across midnight would otherwise fail now and then.
        const QString before = QDate::currentDate().toString(Qt::ISODate);
        // This is the name as typed, without a suffix. The checks below want the file with the
        // suffix and no second file without it.
        w.dialogs.fileNames.enqueue(dir.filePath(QStringLiteral("trend")));
        QTest::mouseClick(control<QPushButton>(t, button), Qt::LeftButton);
        const QString after = QDate::currentDate().toString(Qt::ISODate);
        const ScriptedDialogs::Shown* save = w.dialogs.last(QStringLiteral("save"));
        QVERIFY(save);
        const QString initial = QFileInfo(save->initial).fileName();
        QVERIFY2(initial == QString(offered).replace(QLatin1String("DATE"), before) ||
                     initial == QString(offered).replace(QLatin1String("DATE"), after),
                 qPrintable(save->initial));
        QVERIFY2(QFileInfo::exists(dir.filePath(written)), qPrintable(dir.filePath(written)));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("trend"))));
        if (button == QLatin1String("TrendRecord")) {
            QCOMPARE(t->recorder().path(), dir.filePath(written));
            // Stops the recording while its directory is still there: `dir` was declared after
            // `w`, so it is removed first when the function ends.
            QTest::mouseClick(control<QPushButton>(t, button), Qt::LeftButton);
        } else {
            QVERIFY(!QImage(dir.filePath(written)).isNull());
        }
        QCOMPARE(w.dialogs.count(QStringLiteral("message")), 0);
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    // The title of a saved picture: who, when, and what is drawn in which unit.
    void chartTitles_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QStringList>("series");
        QTest::addColumn<QString>("title");
        const QDate day(2026, 12, 16);
        const QDateTime morning(day, QTime(10, 2, 13)), later(day, QTime(10, 12, 13));
        QTest::newRow("named, one series")
            << "Tank A1" << morning << later << QStringList{"Vin"}
            << QStringLiteral("Tank A1 \u2014 2026-12-16 10:02:13 to 10:12:13\nVin (V)");
        QTest::newRow("no name, every unit")
            << "" << morning << later << QStringList{"Vin", "DS1", "DHT h", "OUT0"}
            << QStringLiteral(
                   "2026-12-16 10:02:13 to 10:12:13\nVin (V), DS1 (\u00b0C), DHT h (%RH), "
                   "OUT0 (state)");
        QTest::newRow("spaces around the name")
            << "  Tank A1 " << morning << later << QStringList{"PT100"}
            << QStringLiteral("Tank A1 \u2014 2026-12-16 10:02:13 to 10:12:13\nPT100 (\u00b0C)");
        QTest::newRow("over midnight")
            << "Tank A1" << QDateTime(day, QTime(23, 55)) << QDateTime(day.addDays(1), QTime(0, 5))
            << QStringList{"INP2D"}
            << QStringLiteral(
                   "Tank A1 \u2014 2026-12-16 23:55:00 to 2026-12-17 00:05:00\nINP2D (state)");
        QTest::newRow("nothing shown") << "Tank A1" << morning << later << QStringList{}
                                       << QStringLiteral(
                                              "Tank A1 \u2014 2026-12-16 10:02:13 to 10:12:13\n"
                                              "No series shown");
    }
    void chartTitles() {
        QFETCH(QString, device);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QStringList, series);
        QFETCH(QString, title);
        QList<int> indexes;
        for (const QString& name : series)
            indexes.append(seriesIndex(name.toLatin1().constData()));
        QCOMPARE(TrendWindow::chartTitle(device, from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch(),
                                         indexes),
                 title);
    }

    // The window shows one device's series under that device's name: another device's series
    // renames it, draws only the new samples, and stops a recording of the last one's.
    void anotherDevicesSeries() {
        LoneWindow w;
        w.fill({"12.0", "12.2", "12.1"}, {"20.5"});
        TrendWindow* t = w.t();
        w.samples.setDeviceName(QStringLiteral("Tank A1"));
        QCOMPARE(t->deviceName(), QStringLiteral("Tank A1"));
        QCOMPARE(t->windowTitle(), QStringLiteral("Trends \u2014 Tank A1"));
        t->showTrends();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QTemporaryDir dir;
        w.dialogs.fileNames.enqueue(dir.filePath(QStringLiteral("tank.csv")));
        QTest::mouseClick(control<QPushButton>(t, "TrendRecord"), Qt::LeftButton);
        QVERIFY(t->recorder().active());
        QVERIFY(t->pointsInChart() > 0);

        w.samples.startSeries(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(!t->recorder().active());
        QCOMPARE(control<QLabel>(t, "TrendRecordState")->text(),
                 QStringLiteral("Recording stopped: the readings come from another device"));
        QCOMPARE(t->deviceName(), QString());
        QCOMPARE(t->windowTitle(), QStringLiteral("Trends"));
        QCOMPARE(t->pointsInChart(), 0);
        w.samples.setDeviceName(QStringLiteral("Tank B2"));
        QCOMPARE(t->windowTitle(), QStringLiteral("Trends \u2014 Tank B2"));
        w.samples.addFields(readingsFields("13.0", "19"), QDateTime::currentMSecsSinceEpoch());
        t->redraw();
        QVERIFY(t->pointsInChart() > 0);
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    // The span in full detail is the user's: chosen in the window, it thins the samples and
    // is remembered for the next start; the window says what was thinned, and the CSV
    // recording still has every sample.
    void fullDetailIsChosenRememberedAndSaid() {
        constexpr qint64 kHour = 3600 * 1000LL;
        QCOMPARE(TrendWindow::rememberedFullDetail(), trend::Samples::kDefaultFullDetailMs);
        LoneWindow w;
        TrendWindow* t = w.t();
        t->showTrends();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        auto* box = control<QComboBox>(t, "TrendDetail");
        auto* said = control<QLabel>(t, "TrendThinned");
        QCOMPARE(box->currentText(), QStringLiteral("7 days"));
        QCOMPARE(said->text(), QStringLiteral("Every sample in full detail"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("readings.csv"));
        w.dialogs.fileNames.enqueue(path);
        QTest::mouseClick(control<QPushButton>(t, "TrendRecord"), Qt::LeftButton);
        QVERIFY(t->recorder().active());

        // Three hours of samples, a second apart, up to now.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        constexpr int kCount = 3 * 3600;
        for (int i = 0; i < kCount; ++i)
            w.samples.addFields(readingsFields(QByteArray::number(12 + (i % 50) * 0.01, 'f', 2),
                                               i == 100 ? "85" : "20"),
                                now - (kCount - i) * 1000LL);
        QCOMPARE(said->text(), QStringLiteral("Every sample in full detail"));

        // Two steps up the box: an hour.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->currentText(), QStringLiteral("1 hour"));
        QCOMPARE(w.samples.fullDetail(), kHour);
        QTRY_COMPARE_WITH_TIMEOUT(
            said->text(),
            QStringLiteral("Older than 1 hour: the lowest and highest value of each minute"),
            10000);
        QVERIFY(!w.samples.thinning());
        QVERIFY(w.samples.size() < kCount / 2);
        QCOMPARE(TrendWindow::rememberedFullDetail(), kHour);
        // The peak of DS1 in the thinned part is still drawn.
        pick(t, {QStringLiteral("DS1")});
        t->setView(now, 4 * kHour);
        t->redraw();
        double highest = 0;
        for (const QList<QPointF>& run :
             trend::decimate(w.samples.history(), 12, now - 4 * kHour, now, 400, 60000))
            for (const QPointF& p : run)
                highest = std::max(highest, p.y());
        QCOMPARE(highest, 85.0);

        // Longer again: what is thinned stays so, and the window says from when.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(w.samples.fullDetail(), 24 * kHour);
        QCOMPARE(said->text(),
                 QStringLiteral("Before %1: the lowest and highest value of each minute")
                     .arg(QDateTime::fromMSecsSinceEpoch(w.samples.fullDetailFrom())
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm"))));

        // Every sample is in the file, thinned or not.
        QCOMPARE(t->recorder().lines(), kCount);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count('\n'), kCount + 1);

        // The next start keeps the span chosen last, and its window shows it.
        WindowFixture f;
        QCOMPARE(f.w().trendSamples().fullDetail(), 24 * kHour);
        f.w().showTrends();
        QCOMPARE(control<QComboBox>(f.w().trendWindow(), "TrendDetail")->currentText(),
                 QStringLiteral("1 day"));
        QCOMPARE(w.dialogs.unexpected, 0);
        QCOMPARE(f.dialogs.unexpected, 0);
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools"))
            .remove(QStringLiteral("trend/fullDetailMs"));
    }

    // The saved picture is the chart as shown with a title above it.
    void savedPngHasATitle() {
        LoneWindow w;
        w.fill({"12.0", "12.2", "12.1"}, {"20.5", "21"});
        TrendWindow* t = w.t();
        t->setDeviceName(QStringLiteral("Tank A1"));
        t->showTrends();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        pick(t, {QStringLiteral("Vin"), QStringLiteral("DS1")});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.png"));
        w.dialogs.fileNames.enqueue(path);
        QTest::mouseClick(control<QPushButton>(t, "TrendSavePng"), Qt::LeftButton);
        // Both pictures are brought to the same format, so that comparing them looks at the
        // colours and not at how a file or a grab happens to store them.
        const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        auto* view = control<QChartView>(t, "TrendChart");
        const QImage chart = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.width(), chart.width());
        // Whatever the picture has beyond the chart's height is the title. The part below is
        // compared pixel by pixel, so nothing may change in the chart between the save and the
        // grab.
        const int title = picture.height() - chart.height();
        // Room for two lines of text.
        QVERIFY2(title >= 2 * t->fontMetrics().height(), qPrintable(QString::number(title)));
        // Under the title, the chart as the window shows it.
        QCOMPARE(picture.copy(0, title, chart.width(), chart.height()), chart);
        // The title row is the chart's background with text on it in the chart's text colour.
        const QRgb background = picture.pixel(0, 0);
        QCOMPARE(QColor(background), view->chart()->backgroundBrush().color());
        // Counts the pixels that differ from the background. More than 200 shows that text was
        // really drawn there and that the space was not just left empty; it does not check the
        // words.
        int ink = 0;
        for (int y = 0; y < title; ++y)
            for (int x = 0; x < picture.width(); ++x)
                ink += picture.pixel(x, y) != background;
        QVERIFY2(ink > 200, qPrintable(QString::number(ink)));
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    // The chart takes its colours from the palette, when it opens and when the palette changes
    // while it is open, and every line and text reads on its background.
    void followsThePalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("whileOpen");
        QTest::addColumn<QColor>("text");
        // The text colour is left invalid because it is used for the dark palette alone.
        QTest::newRow("light default") << false << false << QColor();
        QTest::newRow("dark") << true << false << QColor(0xee, 0xee, 0xee);
        QTest::newRow("dark set while open") << true << true << QColor(0xee, 0xee, 0xee);
        // #666666 on #232323 has a contrast of only about 2.7 to 1. The chart cannot simply take
        // over the palette's text colour here and has to find one that reads.
        QTest::newRow("dark with faint text") << true << false << QColor(0x66, 0x66, 0x66);
    }
    void followsThePalette() {
        QFETCH(bool, dark);
        QFETCH(bool, whileOpen);
        QFETCH(QColor, text);
        const QPalette palette = dark ? darkPalette(text) : QApplication::palette();
        // Declared before the window, so the window is destroyed first and never sees the old
        // palette come back.
        std::unique_ptr<PaletteScope> scope;
        if (!whileOpen)
            scope = std::make_unique<PaletteScope>(palette);
        LoneWindow w;
        w.fill({"12.0", "12.4", "12.1"}, {"20", "22"});
        TrendWindow* t = w.t();
        t->showTrends();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QStringList all;
        for (const trend::SeriesInfo& info : trend::kSeries)
            all.append(QString::fromUtf8(info.name));
        pick(t, all);
        // Now the window is already open with its lines drawn, so the new colours can reach the
        // chart only through its reaction to the change of palette.
        if (whileOpen)
            scope = std::make_unique<PaletteScope>(palette);
        t->redraw();
        QApplication::processEvents();
        // The items of the axes taken off the chart while picking go as the event loop goes round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QChart* chart = control<QChartView>(t, "TrendChart")->chart();
        const QColor base = palette.color(QPalette::Base);
        QCOMPARE(chart->backgroundBrush().color(), base);
        QVERIFY(chart->isPlotAreaBackgroundVisible());
        QCOMPARE(chart->plotAreaBackgroundBrush().color(), base);
        // Drawn that way: a corner of the chart and of the plot area.
        const QImage shown = control<QChartView>(t, "TrendChart")->grab().toImage();
        QCOMPARE(shown.pixelColor(1, 1).rgb(), base.rgb());
        // Three pixels in from the corner, to get past the border of the plot and the grid lines
        // along its edges.
        const QPoint plotCorner =
            control<QChartView>(t, "TrendChart")
                ->mapFromScene(chart->mapToScene(chart->plotArea().topLeft() + QPointF(3, 3)));
        QCOMPARE(shown.pixelColor(plotCorner).rgb(), base.rgb());

        // The palette's text colour where it reads, and in any case text that reads.
        const QColor paletteText = palette.color(QPalette::Text);
        // If the palette's own text colour has enough contrast, the chart must use exactly that
        // one. If not, any colour will do that reaches the limit.
        const bool textReads = contrast(paletteText, base) >= colour::kTextContrast;
        QList<QColor> textColours{chart->legend()->labelColor()};
        for (QAbstractAxis* axis : chart->axes()) {
            textColours.append(axis->labelsBrush().color());
            textColours.append(axis->titleBrush().color());
        }
        // With every series ticked there is the time axis and one for each of the four units:
        // volts, degrees, humidity and states.
        QVERIFY(chart->axes().size() == 5);
        for (const QColor& c : textColours) {
            QVERIFY2(contrast(c, base) >= colour::kTextContrast, qPrintable(c.name()));
            if (textReads)
                QCOMPARE(c, paletteText);
        }
        // As drawn: every label, title and legend entry.
        const QList<QGraphicsTextItem*> texts = chartTexts(t);
        // Makes sure that the loop has something to check; with an empty list of texts it would
        // pass without testing anything.
        QVERIFY(texts.size() > 30);
        for (QGraphicsTextItem* item : texts)
            QVERIFY2(contrast(item->defaultTextColor(), base) >= colour::kTextContrast,
                     qPrintable(item->toPlainText() + QLatin1Char(' ') +
                                item->defaultTextColor().name()));

        // Lines against the chart's background, names against the list's.
        QSet<QRgb> colours;
        int lines = 0;
        // The cast is unchecked, so every series on the chart has to be a QLineSeries. A line
        // needs a contrast of 3 to 1, while the names in the list are text and need kTextContrast.
        for (QAbstractSeries* s : chart->series()) {
            const QColor line = static_cast<QLineSeries*>(s)->pen().color();
            QVERIFY2(contrast(line, chart->backgroundBrush().color()) >= 3.0,
                     qPrintable(s->name() + QLatin1Char(' ') + line.name()));
            colours.insert(line.rgb());
            ++lines;
        }
        QCOMPARE(lines, static_cast<int>(trend::kSeries.size()));
        // Told apart by colour.
        QCOMPARE(colours.size(), lines);
        // The list has a background of its own, so its names are measured against the list's Base
        // colour and not the chart's.
        auto* list = control<QListWidget>(t, "TrendSeries");
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(contrast(list->item(i)->foreground().color(),
                              list->palette().color(QPalette::Base)) >= colour::kTextContrast,
                     qPrintable(list->item(i)->text()));
        // A line is drawn in its own colour where it is.
        const QColor vin = list->item(seriesIndex("Vin"))->foreground().color();
        bool drawn = false;
        // Tries 25 columns over the last 2.5 s of the view. One hit is enough, since with every
        // series ticked other lines can cover Vin in places.
        for (qint64 ms = t->viewEnd() - 2500; ms < t->viewEnd() && !drawn; ms += 100)
            drawn = columnHas(t, shown, ms, vin);
        QVERIFY(drawn);
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the slots. The .moc file is
// included below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestTrendWindow)
#include "test_trendwindow.moc"
