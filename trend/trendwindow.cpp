#include "trend/trendwindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "device/fileio.h"
#include "protocol/contrast.h"
#include "trend/decimate.h"
#include "trend/ticks.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"

namespace {

using trend::Unit;

constexpr qint64 kMinSpanMs = 10 * 1000;
constexpr qint64 kMaxSpanMs = 31LL * 24 * 3600 * 1000;
// A pause longer than this between two samples (an unplugged device, say) breaks the line.
constexpr qint64 kMaxPauseMs = 60 * 1000;

// The spans of full detail the window offers, shortest first.
constexpr qint64 kHourMs = 3600 * 1000;
constexpr qint64 kDetailSpans[] = {kHourMs, 24 * kHourMs, 7 * 24 * kHourMs, 30 * 24 * kHourMs};
const char* const kDetailKey = "trend/fullDetailMs";

// A value axis gets a step for about this many pixels of the plot's height.
constexpr double kPixelsPerTick = 50;

// How many value axis steps a plot `height` pixels high has room for.
int tickSlots(double height) {
    return std::clamp(static_cast<int>(height / kPixelsPerTick), 2, 10);
}

// The series' own colour before it is fitted to the background: twelve hues, then the same
// hues again.
QColor baseColourOf(int index) {
    static const QColor colours[] = {
        QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
        QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
        QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
        QColor(0x17, 0xbe, 0xcf), QColor(0x39, 0x3b, 0x79), QColor(0xad, 0x49, 0x4a),
    };
    constexpr int n = sizeof colours / sizeof colours[0];
    return colours[index % n];
}
// How many series have a hue to themselves; the ones after them repeat the hues further from
// the background.
constexpr int kHues = 12;
// `from` moved the fraction `t` of the way to `to`.
QColor mixed(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

QColor readable(const QColor& colour, const QColor& background, double ratio) {
    return QColor(colour::readableOn(colour.rgb(), background.rgb(), ratio));
}

// A logic state holds until the next sample: each change becomes a step.
void makeSteps(QList<QPointF>& run) {
    QList<QPointF> out;
    out.reserve(run.size() * 2);
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (i > 0 && run[i].y() != run[i - 1].y())
            out.append(QPointF(run[i].x(), run[i - 1].y()));
        out.append(run[i]);
    }
    run.swap(out);
}

QString valueText(float v, Unit unit) {
    if (std::isnan(v)) {
        //: In place of a value: the device reported none for this sample.
        return TrendWindow::tr("gap");
    }
    //: A value and its unit ("12.05 V").
    return TrendWindow::tr("%1 %2").arg(QString::number(static_cast<double>(v), 'g', 7),
                                        TrendWindow::unitName(unit));
}

}  // namespace

// The lines of the picked series, painted over the chart's plot area with the ranges of the
// chart's axes. Qt Charts rebuilds the outline of a whole line (a stroked QPainterPath) each
// time its points change; plain polylines in a cosmetic pen cost a fraction of that, and a gap
// is just the end of one polyline.
class TrendWindow::Lines : public QGraphicsItem {
  public:
    explicit Lines(TrendWindow* window) : QGraphicsItem(window->chart_), w_(window) {
        // Over the grid; the clip to the plot area keeps it off the axes and the legend.
        setZValue(10);
    }

    QRectF boundingRect() const override { return w_->chart_->plotArea(); }

    // Call before the plot area or the lines change.
    void changed() {
        prepareGeometryChange();
        update();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF plot = w_->chart_->plotArea();
        const double from = static_cast<double>(w_->timeAxis_->min().toMSecsSinceEpoch());
        const double span = static_cast<double>(w_->timeAxis_->max().toMSecsSinceEpoch()) - from;
        if (plot.isEmpty() || !(span > 0))
            return;
        painter->save();
        painter->setClipRect(plot);
        painter->setRenderHint(QPainter::Antialiasing, false);
        const double sx = plot.width() / span;
        QPolygonF line;
        for (const Drawn& d : w_->drawn_) {
            const trend::SeriesInfo& info = trend::kSeries[static_cast<std::size_t>(d.index)];
            const QValueAxis* axis = w_->axisOf(info.unit);
            const double range = axis->max() - axis->min();
            if (!(range > 0))
                continue;
            const double sy = plot.height() / range;
            const double base = plot.bottom() + axis->min() * sy;
            painter->setPen(d.legend->pen());
            for (const QList<QPointF>& run : d.runs) {
                line.resize(run.size());
                for (qsizetype k = 0; k < run.size(); ++k)
                    line[k] =
                        QPointF(plot.left() + (run[k].x() - from) * sx, base - run[k].y() * sy);
                if (line.size() == 1)
                    painter->drawPoint(line[0]);
                else
                    painter->drawPolyline(line);
            }
        }
        painter->restore();
    }

  private:
    TrendWindow* w_;
};

TrendWindow::TrendWindow(trend::Samples* samples, Dialogs* dialogs, QWidget* owner)
    : QWidget(owner, Qt::Window), samples_(samples), dialogs_(dialogs) {
    setObjectName(QStringLiteral("FormTrends"));
    setWindowTitle(tr("Trends"));
    // Fitted to the screen when first shown.
    resize(1100, 620);

    seriesList_ = named(new QListWidget(this), "TrendSeries");
    seriesList_->setMaximumWidth(130);
    for (std::size_t i = 0; i < trend::kSeries.size(); ++i) {
        auto* item = new QListWidgetItem(trend::seriesName(trend::kSeries[i]), seriesList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // The supply voltage is always there: the first view shows it rather than nothing.
        item->setCheckState(qstrcmp(trend::kSeries[i].name, "Vin") == 0 ? Qt::Checked
                                                                        : Qt::Unchecked);
    }

    chart_ = new QChart();
    chart_->setObjectName(QStringLiteral("TrendChartModel"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    timeAxis_ = new QDateTimeAxis(chart_);
    timeAxis_->setObjectName(QStringLiteral("TrendTimeAxis"));
    timeAxis_->setTickCount(7);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    for (Unit unit : {Unit::Volt, Unit::Celsius, Unit::Percent, Unit::State}) {
        auto* axis = new QValueAxis(chart_);
        axis->setObjectName(QStringLiteral("TrendAxis_%1").arg(static_cast<int>(unit)));
        axis->setTitleText(unitName(unit));
        axis->setMinorTickCount(0);
        if (unit == Unit::State) {
            // Off and on, and nothing in between.
            axis->setTickType(QValueAxis::TicksDynamic);
            axis->setTickAnchor(0);
            axis->setTickInterval(1);
            axis->setLabelFormat(QStringLiteral("%.0f"));
        }
        valueAxes_[static_cast<std::size_t>(unit)] = axis;
    }
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    lines_ = new Lines(this);
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        lines_->changed();
        // A taller or lower plot has room for more or fewer steps on the value axes.
        if (tickSlots(plot.height()) != tickSlots_)
            scheduleRedraw();
    });
    chartView_ = named(new QChartView(chart_, this), "TrendChart");
    chartView_->setRenderHint(QPainter::Antialiasing, false);
    chartView_->setFocusPolicy(Qt::StrongFocus);
    chartView_->setMouseTracking(true);
    chartView_->viewport()->setMouseTracking(true);
    chartView_->installEventFilter(this);
    chartView_->viewport()->installEventFilter(this);

    liveBox_ = named(new QCheckBox(tr("Live"), this), "TrendLive");
    liveBox_->setChecked(true);
    zoomInButton_ = named(new QPushButton(tr("Zoom in"), this), "TrendZoomIn");
    zoomOutButton_ = named(new QPushButton(tr("Zoom out"), this), "TrendZoomOut");
    savePngButton_ = named(new QPushButton(tr("Save PNG\u2026"), this), "TrendSavePng");
    recordButton_ = named(new QPushButton(tr("Record to CSV\u2026"), this), "TrendRecord");
    cursorLabel_ = named(new QLabel(this), "TrendCursor");
    cursorLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cursorLabel_->setWordWrap(true);
    recordStateLabel_ = named(new QLabel(tr("Not recording"), this), "TrendRecordState");
    detailBox_ = named(new QComboBox(this), "TrendDetail");
    for (const qint64 ms : kDetailSpans)
        detailBox_->addItem(spanText(ms), ms);
    //: How long samples are kept as they came; older ones are thinned. The box holds spans.
    auto* detailCaption = new QLabel(tr("&Full detail for:"), this);
    detailCaption->setBuddy(detailBox_);
    thinnedLabel_ = named(new QLabel(this), "TrendThinned");
    thinnedLabel_->setWordWrap(true);

    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(liveBox_), static_cast<QWidget*>(zoomInButton_),
          static_cast<QWidget*>(zoomOutButton_), static_cast<QWidget*>(savePngButton_),
          static_cast<QWidget*>(recordButton_), static_cast<QWidget*>(recordStateLabel_)})
        bar->addWidget(w);
    bar->addStretch();
    auto* detail = new QHBoxLayout;
    detail->addWidget(detailCaption);
    detail->addWidget(detailBox_);
    detail->addWidget(thinnedLabel_, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(bar);
    right->addLayout(detail);
    right->addWidget(chartView_, 1);
    right->addWidget(cursorLabel_);
    auto* row = new QHBoxLayout(this);
    row->addWidget(seriesList_);
    row->addLayout(right, 1);

    // A recording file deleted while recording is noticed even when no readings arrive.
    recordWatch_ = named(new QTimer(this), "TrendRecordWatch");
    recordWatch_->setInterval(500);
    connect(recordWatch_, &QTimer::timeout, this, [this] {
        if (recorder_.active() && !recorder_.check()) {
            showRecordState();
            dialogs_->notice(this, recorder_.error());
        }
    });
    frame_ = new QTimer(this);
    frame_->setSingleShot(true);
    frame_->setInterval(16);
    connect(frame_, &QTimer::timeout, this, &TrendWindow::redraw);
    connect(seriesList_, &QListWidget::itemChanged, this, &TrendWindow::pickChanged);
    connect(liveBox_, &QCheckBox::toggled, this, &TrendWindow::setLive);
    connect(zoomInButton_, &QPushButton::clicked, this,
            [this] { zoom(0.5, live_ ? end_ : end_ - span_ / 2); });
    connect(zoomOutButton_, &QPushButton::clicked, this,
            [this] { zoom(2.0, live_ ? end_ : end_ - span_ / 2); });
    connect(savePngButton_, &QPushButton::clicked, this, &TrendWindow::savePng);
    connect(recordButton_, &QPushButton::clicked, this, &TrendWindow::recordClick);
    connect(samples_, &trend::Samples::added, this, &TrendWindow::sampleAdded);
    connect(samples_, &trend::Samples::seriesStarted, this, &TrendWindow::seriesStarted);
    connect(detailBox_, &QComboBox::activated, this, [this](int row) {
        const qint64 ms = detailBox_->itemData(row).toLongLong();
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools"))
            .setValue(QLatin1String(kDetailKey), ms);
        samples_->setFullDetail(ms);
    });
    connect(samples_, &trend::Samples::fullDetailChanged, this, [this] {
        showDetail();
        scheduleRedraw();
    });
    // The name is the series' own: the window never shows one device's samples under another's.
    connect(samples_, &trend::Samples::deviceNameChanged, this, &TrendWindow::setDeviceName);
    setDeviceName(samples_->deviceName());
    // Closes the window wherever the focus is in it, as in other windows of the desktop.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    end_ = newest();
    showDetail();
    applyPalette();
    pickChanged();
}

qint64 TrendWindow::rememberedFullDetail() {
    const qint64 ms = QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools"))
                          .value(QLatin1String(kDetailKey))
                          .toLongLong();
    for (const qint64 offered : kDetailSpans)
        if (ms == offered)
            return ms;
    return trend::Samples::kDefaultFullDetailMs;
}

QString TrendWindow::spanText(qint64 ms) {
    switch (ms) {
        case kHourMs:
            return tr("1 hour");
        case 24 * kHourMs:
            return tr("1 day");
        case 7 * 24 * kHourMs:
            return tr("7 days");
        case 30 * 24 * kHourMs:
            return tr("30 days");
        default:
            break;
    }
    //: A span of full detail that the box does not offer, in minutes.
    return tr("%1 min").arg(ms / 60000);
}

QString TrendWindow::thinnedText() const {
    const qsizetype thinned = samples_->thinnedCount();
    if (thinned == 0)
        return tr("Every sample in full detail");
    const qint64 lastThinned = samples_->time(thinned - 1);
    if (lastThinned < newest() - samples_->fullDetail())
        //: What older samples were thinned to; %1 is the span kept in full detail ("7 days").
        return tr("Older than %1: the lowest and highest value of each minute")
            .arg(spanText(samples_->fullDetail()));
    //: What older samples were thinned to; %1 is the time of the first sample in full detail.
    return tr("Before %1: the lowest and highest value of each minute")
        .arg(QDateTime::fromMSecsSinceEpoch(samples_->fullDetailFrom())
                 .toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

void TrendWindow::showDetail() {
    const int row = detailBox_->findData(samples_->fullDetail());
    if (row >= 0) {
        detailBox_->setCurrentIndex(row);
    } else {
        // A span set elsewhere: offered as it is.
        detailBox_->addItem(spanText(samples_->fullDetail()), samples_->fullDetail());
        detailBox_->setCurrentIndex(detailBox_->count() - 1);
    }
    thinnedLabel_->setText(thinnedText());
}

TrendWindow::~TrendWindow() {
    // The value axes not attached to the chart are ours.
    for (QValueAxis* axis : valueAxes_)
        if (!chart_->axes().contains(axis))
            delete axis;
}

void TrendWindow::showTrends() {
    if (live_)
        end_ = newest();
    show();
    raise();
    activateWindow();
    redraw();
}

void TrendWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_ || event->spontaneous())
        return;
    placed_ = true;
    fitOnScreen();
    // Some window systems tell the size of the frame only once the window is on the screen:
    // then the frame may need moving in, unless the window was moved or sized meanwhile.
    QTimer::singleShot(0, this, [this, placed = geometry()] {
        const QScreen* screen = screenToFit();
        if (isVisible() && geometry() == placed && screen &&
            !screen->availableGeometry().contains(frameGeometry()))
            fitOnScreen();
    });
}

QScreen* TrendWindow::screenToFit() const {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    return owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
}

void TrendWindow::fitOnScreen() {
    const QScreen* screen = screenToFit();
    if (!screen)
        return;
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry(), inside = geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    resize(size().boundedTo(available.size().shrunkBy(margins)));
    // Over the owner if it is shown, else in the middle of the screen; then moved in where
    // that leaves part of the frame outside.
    QRect wanted(QPoint(), size().grownBy(margins));
    wanted.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center()
                                                  : available.center());
    const int left =
        std::max(available.left(), std::min(wanted.left(), available.right() + 1 - wanted.width()));
    const int top =
        std::max(available.top(), std::min(wanted.top(), available.bottom() + 1 - wanted.height()));
    move(left, top);
}

void TrendWindow::setDeviceName(const QString& name) {
    deviceName_ = name.trimmed();
    if (deviceName_.isEmpty()) {
        setWindowTitle(tr("Trends"));
    } else {
        //: The window's title with the device's name.
        setWindowTitle(tr("Trends \u2014 %1").arg(deviceName_));
    }
}

QString TrendWindow::unitName(Unit unit) {
    switch (unit) {
        case Unit::Volt:
            //: The unit of voltages: volts.
            return tr("V");
        case Unit::Celsius:
            // Two literals: lupdate would read "\u00b0C" as one character, U+0B0C.
            //: The unit of temperatures: degrees Celsius.
            return tr(
                "\u00b0"
                "C");
        case Unit::Percent:
            //: The unit of humidity: percent relative humidity.
            return tr("%RH");
        case Unit::State:
            //: The axis of logic inputs and outputs: 0 off, 1 on.
            return tr("state");
    }
    return {};
}

QString TrendWindow::chartTitle(const QString& deviceName, qint64 from, qint64 to,
                                const QList<int>& series) {
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(from);
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(to);
    const QString dayAndTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // The day once, unless the span runs into another.
    //: The span of time of a saved chart: two times.
    const QString span =
        tr("%1 to %2")
            .arg(
                start.toString(dayAndTime),
                end.toString(end.date() == start.date() ? QStringLiteral("HH:mm:ss") : dayAndTime));
    const QString name = deviceName.trimmed();
    QStringList shown;
    for (const int i : series) {
        const trend::SeriesInfo& info = trend::kSeries[static_cast<std::size_t>(i)];
        //: A series in the title of a saved chart: its name and its unit ("Vin (V)").
        shown.append(tr("%1 (%2)").arg(trend::seriesName(info), unitName(info.unit)));
    }
    //: The first line of the title of a saved chart: the device's name and the span of time.
    const QString first = name.isEmpty() ? span : tr("%1 \u2014 %2").arg(name, span);
    //: Between the series listed in the title of a saved chart.
    const QString separator = tr(", ");
    return first + QLatin1Char('\n') +
           (shown.isEmpty() ? tr("No series shown") : shown.join(separator));
}

QColor TrendWindow::seriesColour(int index) const {
    return seriesColours_[static_cast<std::size_t>(index)];
}

void TrendWindow::applyPalette() {
    const QPalette pal = palette();
    const QColor background = pal.color(QPalette::Base);
    // The palette's text colour, unless it is too faint on the background.
    const QColor text = readable(pal.color(QPalette::Text), background, colour::kTextContrast);
    const bool dark = colour::relativeLuminance(background.rgb()) < 0.179;
    const QColor grid = mixed(background, text, 0.18);
    const QColor axisLine = mixed(background, text, 0.45);

    chartView_->setBackgroundBrush(background);
    chart_->setBackgroundBrush(background);
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->setPlotAreaBackgroundBrush(background);
    chart_->setPlotAreaBackgroundVisible(true);
    chart_->legend()->setLabelColor(text);
    std::vector<QAbstractAxis*> axes(valueAxes_.begin(), valueAxes_.end());
    axes.push_back(timeAxis_);
    for (QAbstractAxis* axis : axes) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
        axis->setLinePenColor(axisLine);
        axis->setShadesVisible(false);
    }

    // The names in the list are text in the series' colours on the list's background, and the
    // lines take the same colours: readable as text, they are more than visible as lines.
    const QColor listBackground = seriesList_->palette().color(QPalette::Base);
    const QColor further = dark ? QColor(Qt::white) : QColor(Qt::black);
    seriesColours_.clear();
    for (std::size_t i = 0; i < trend::kSeries.size(); ++i) {
        const int index = static_cast<int>(i);
        QColor colour = readable(readable(baseColourOf(index), background, colour::kTextContrast),
                                 listBackground, colour::kTextContrast);
        // Away from the background only adds contrast.
        if (index >= kHues)
            colour = mixed(colour, further, 0.4 * (index / kHues));
        seriesColours_.push_back(colour);
        seriesList_->item(index)->setForeground(colour);
    }
    for (const Drawn& d : drawn_) {
        QPen pen = d.legend->pen();
        pen.setColor(seriesColour(d.index));
        d.legend->setPen(pen);
    }
    lines_->update();
}

bool TrendWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // After the base class: by then the window's palette is the new one. Not before the
    // constructor has applied the first palette: the chart is not made yet.
    if ((event->type() == QEvent::PaletteChange ||
         event->type() == QEvent::ApplicationPaletteChange) &&
        !seriesColours_.empty())
        applyPalette();
    return handled;
}

qint64 TrendWindow::newest() const {
    return samples_->size() > 0 ? samples_->time(samples_->size() - 1)
                                : QDateTime::currentMSecsSinceEpoch();
}

QValueAxis* TrendWindow::axisOf(Unit unit) const {
    return valueAxes_[static_cast<std::size_t>(unit)];
}

void TrendWindow::pickChanged() {
    // Make the series anew, then attach the axes their units need: the first unit on the left,
    // the others on the right, so voltages and temperatures shown together get an axis each.
    for (Drawn& d : drawn_) {
        chart_->removeSeries(d.legend);
        delete d.legend;
    }
    drawn_.clear();

    std::array<bool, 4> used{};
    for (int i = 0; i < seriesList_->count(); ++i)
        if (seriesList_->item(i)->checkState() == Qt::Checked) {
            const trend::SeriesInfo& info = trend::kSeries[static_cast<std::size_t>(i)];
            auto* s = new QLineSeries();
            s->setName(trend::seriesName(info));
            QPen pen(seriesColour(i));
            pen.setWidth(1);
            pen.setCosmetic(true);
            s->setPen(pen);
            drawn_.push_back({i, s, {}});
            used[static_cast<std::size_t>(info.unit)] = true;
        }
    std::array<Qt::Alignment, 4> side{};
    bool left = true;
    for (std::size_t u = 0; u < used.size(); ++u)
        if (used[u]) {
            side[u] = left ? Qt::AlignLeft : Qt::AlignRight;
            left = false;
        }
    // An axis that stays on its side stays attached: one taken off leaves its labels in the
    // scene until the event loop comes round to deleting them.
    for (std::size_t u = 0; u < used.size(); ++u) {
        QValueAxis* axis = valueAxes_[u];
        if (chart_->axes().contains(axis) && (!used[u] || axis->alignment() != side[u]))
            chart_->removeAxis(axis);
    }
    for (std::size_t u = 0; u < used.size(); ++u) {
        QValueAxis* axis = valueAxes_[u];
        if (used[u] && !chart_->axes().contains(axis))
            chart_->addAxis(axis, side[u]);
        // The grid of the left axis only: the others' lines would fall between its lines.
        axis->setGridLineVisible(side[u] == Qt::AlignLeft);
    }
    for (const Drawn& d : drawn_) {
        chart_->addSeries(d.legend);
        d.legend->attachAxis(timeAxis_);
        d.legend->attachAxis(axisOf(trend::kSeries[static_cast<std::size_t>(d.index)].unit));
    }
    redraw();
}

void TrendWindow::sampleAdded() {
    // Thinning moves on with the samples.
    thinnedLabel_->setText(thinnedText());
    if (recorder_.active()) {
        const qsizetype last = samples_->size() - 1;
        const bool written = recorder_.write(samples_->time(last), samples_->lastTexts());
        showRecordState();
        // Not a modal box: this runs inside the receive path.
        if (!written)
            dialogs_->notice(this, recorder_.error());
    }
    if (live_)
        end_ = newest();
    scheduleRedraw();
}

void TrendWindow::seriesStarted() {
    // Another device: a recording holds the last one's readings only.
    if (recorder_.active()) {
        recorder_.stop();
        showRecordState();
        //: The readings came from another device, so recording them to the same file stopped.
        recordStateLabel_->setText(tr("Recording stopped: the readings come from another device"));
    }
    end_ = newest();
    thinnedLabel_->setText(thinnedText());
    if (isVisible())
        redraw();
}

void TrendWindow::scheduleRedraw() {
    if (isVisible() && !frame_->isActive())
        frame_->start();
}

void TrendWindow::redraw() {
    frame_->stop();
    const qint64 from = end_ - span_;
    const int columns = std::max(1, static_cast<int>(chart_->plotArea().width()));
    std::array<double, 4> low, high;
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());

    // The points first, for the axes' ranges.
    for (Drawn& d : drawn_) {
        const trend::SeriesInfo& info = trend::kSeries[static_cast<std::size_t>(d.index)];
        d.runs = trend::decimate(samples_->history(), info.field, from, end_, columns, kMaxPauseMs,
                                 everyPoint_);
        const std::size_t unit = static_cast<std::size_t>(info.unit);
        for (QList<QPointF>& run : d.runs) {
            if (info.unit == Unit::State)
                makeSteps(run);
            for (const QPointF& p : run) {
                low[unit] = std::min(low[unit], p.y());
                high[unit] = std::max(high[unit], p.y());
            }
        }
    }

    timeAxis_->setFormat(span_ > 24LL * 3600 * 1000 ? QStringLiteral("dd.MM HH:mm")
                                                    : QStringLiteral("HH:mm:ss"));
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(end_));
    // Round steps over the values shown; the state axis keeps its 0 and 1.
    tickSlots_ = tickSlots(chart_->plotArea().height());
    for (std::size_t u = 0; u < valueAxes_.size(); ++u) {
        if (static_cast<Unit>(u) == Unit::State) {
            valueAxes_[u]->setRange(-trend::kStateMargin, 1 + trend::kStateMargin);
            continue;
        }
        const trend::Ticks ticks = low[u] <= high[u]
                                       ? trend::roundTicks(low[u], high[u], tickSlots_)
                                       : trend::roundTicks(0, 1, tickSlots_);
        QValueAxis* axis = valueAxes_[u];
        axis->setTickType(QValueAxis::TicksFixed);
        axis->setLabelFormat(trend::tickLabelFormat(ticks));
        axis->setRange(ticks.min, ticks.max);
        axis->setTickCount(ticks.intervals + 1);
    }

    lines_->changed();
}

void TrendWindow::setEveryPoint(bool on) {
    everyPoint_ = on;
    redraw();
}

qsizetype TrendWindow::pointsInChart() const {
    qsizetype n = 0;
    for (const Drawn& d : drawn_)
        n += pointsOf(d.index);
    return n;
}

qsizetype TrendWindow::pointsOf(int index) const {
    qsizetype n = 0;
    for (const Drawn& d : drawn_)
        if (d.index == index)
            for (const QList<QPointF>& run : d.runs)
                n += run.size();
    return n;
}

void TrendWindow::setView(qint64 end, qint64 span) {
    span_ = std::clamp(span, kMinSpanMs, kMaxSpanMs);
    end_ = end;
    const bool atNewest = end_ >= newest();
    if (live_ != atNewest) {
        const QSignalBlocker block(liveBox_);
        live_ = atNewest;
        liveBox_->setChecked(live_);
    }
    scheduleRedraw();
}

void TrendWindow::setLive(bool on) {
    live_ = on;
    if (on) {
        end_ = newest();
        scheduleRedraw();
    }
}

void TrendWindow::zoom(double factor, qint64 anchor) {
    const qint64 span = std::clamp(static_cast<qint64>(span_ * factor), kMinSpanMs, kMaxSpanMs);
    const double applied = static_cast<double>(span) / static_cast<double>(span_);
    const qint64 end = anchor + static_cast<qint64>((end_ - anchor) * applied);
    setView(live_ ? end_ : end, span);
}

void TrendWindow::pan(double fraction) {
    setView(end_ + static_cast<qint64>(span_ * fraction), span_);
}

qint64 TrendWindow::timeAt(double x) const {
    const QRectF plot = chart_->plotArea();
    const double f = plot.width() > 0 ? (x - plot.left()) / plot.width() : 1.0;
    return end_ - span_ + static_cast<qint64>(f * static_cast<double>(span_));
}

void TrendWindow::showValuesAt(qint64 ms) {
    const qsizetype n = samples_->size();
    if (n == 0) {
        cursorLabel_->clear();
        return;
    }
    qsizetype i = std::min(samples_->lowerBound(ms), n - 1);
    if (i > 0 && ms - samples_->time(i - 1) < samples_->time(i) - ms)
        --i;
    QStringList parts;
    parts.append(QDateTime::fromMSecsSinceEpoch(samples_->time(i))
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    for (const Drawn& d : drawn_) {
        const trend::SeriesInfo& info = trend::kSeries[static_cast<std::size_t>(d.index)];
        //: A series' value under the mouse pointer: its name and its value ("Vin: 12.05 V").
        parts.append(tr("%1: %2").arg(trend::seriesName(info),
                                      valueText(samples_->value(info.field, i), info.unit)));
    }
    cursorLabel_->setText(parts.join(QStringLiteral("   ")));
}

bool TrendWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chartView_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Plus:
            case Qt::Key_Equal:
                zoomInButton_->click();
                return true;
            case Qt::Key_Minus:
                zoomOutButton_->click();
                return true;
            case Qt::Key_Left:
                pan(-0.1);
                return true;
            case Qt::Key_Right:
                pan(0.1);
                return true;
            case Qt::Key_Home:
                if (samples_->size() > 0)
                    setView(samples_->time(0) + span_, span_);
                return true;
            case Qt::Key_End:
                liveBox_->setChecked(true);
                return true;
            default:
                return false;
        }
    }
    if (watched != chartView_->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const int steps = wheel->angleDelta().y();
            if (steps != 0)
                zoom(steps > 0 ? 0.8 : 1.25, timeAt(wheel->position().x()));
            return true;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            chartView_->setFocus(Qt::MouseFocusReason);
            dragging_ = true;
            dragX_ = mouse->position().x();
            dragEnd_ = end_;
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (dragging_) {
                const double width = std::max(1.0, chart_->plotArea().width());
                const double moved = (mouse->position().x() - dragX_) / width;
                setView(dragEnd_ - static_cast<qint64>(moved * static_cast<double>(span_)), span_);
            }
            showValuesAt(timeAt(mouse->position().x()));
            return false;
        }
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            return false;
        default:
            return false;
    }
}

QImage TrendWindow::picture() {
    redraw();
    const QPixmap chart = chartView_->grab();
    const qreal ratio = chart.devicePixelRatio();
    const int width = qRound(chart.width() / ratio);
    QList<int> shown;
    for (const Drawn& d : drawn_)
        shown.append(d.index);
    const QStringList lines =
        chartTitle(deviceName_, end_ - span_, end_, shown).split(QLatin1Char('\n'));

    // In pixels, so the text measured here is the text drawn on the image.
    QFont font = this->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    QFont bold = font;
    bold.setBold(true);
    const int pad = QFontMetrics(font).height() / 2;
    const QRect room(pad, pad, std::max(1, width - 2 * pad), 1 << 20);
    const QRect first = QFontMetrics(bold).boundingRect(room, Qt::TextWordWrap, lines.value(0));
    const QRect rest = QFontMetrics(font).boundingRect(
        room.translated(0, first.height()), Qt::TextWordWrap, lines.mid(1).join(QLatin1Char(' ')));
    const int titleHeight = rest.bottom() + 1 + pad;

    QImage image(chart.width(), chart.height() + qCeil(titleHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(chart_->backgroundBrush().color());
    QPainter painter(&image);
    painter.setPen(chart_->legend()->labelColor());
    painter.setFont(bold);
    painter.drawText(first, Qt::TextWordWrap, lines.value(0));
    painter.setFont(font);
    painter.drawText(rest, Qt::TextWordWrap, lines.mid(1).join(QLatin1Char(' ')));
    painter.drawPixmap(QPointF(0, titleHeight), chart);
    return image;
}

void TrendWindow::showSeries(const QList<int>& fields) {
    {
        const QSignalBlocker block(seriesList_);
        for (std::size_t i = 0; i < trend::kSeries.size(); ++i)
            seriesList_->item(static_cast<int>(i))
                ->setCheckState(fields.contains(trend::kSeries[i].field) ? Qt::Checked
                                                                         : Qt::Unchecked);
    }
    pickChanged();
}

void TrendWindow::savePng() {
    const QString path =
        dialogs_->saveFile(this, SaveRequest{tr("Save chart as PNG"), tr("PNG images (*.png)"),
                                             QStringLiteral("png"), deviceName_});
    if (path.isEmpty())
        return;
    // Made whole in memory first: the file is replaced only by a complete picture.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture().save(&buffer, "PNG")) {
        dialogs_->message(
            this, tr("Could not save the chart to %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const fileio::Save saved = fileio::saveFile(path, png);
    if (!saved.ok())
        //: %1 is the file's path, %2 the reason.
        dialogs_->message(this, tr("Could not save the chart to %1: %2")
                                    .arg(QDir::toNativeSeparators(path), saved.reason));
}

void TrendWindow::recordClick() {
    if (recorder_.active()) {
        recorder_.stop();
        showRecordState();
        return;
    }
    const QString path =
        dialogs_->saveFile(this, SaveRequest{tr("Record readings to CSV"), tr("CSV files (*.csv)"),
                                             QStringLiteral("csv"), deviceName_});
    if (path.isEmpty())
        return;
    if (!recorder_.start(path))
        dialogs_->message(this, recorder_.error());
    showRecordState();
}

void TrendWindow::showRecordState() {
    if (recorder_.active() != recordWatch_->isActive()) {
        if (recorder_.active())
            recordWatch_->start();
        else
            recordWatch_->stop();
    }
    recordButton_->setText(recorder_.active() ? tr("Stop recording") : tr("Record to CSV\u2026"));
    if (recorder_.active()) {
        //: %1 is the file's path, %2 the number of lines written.
        recordStateLabel_->setText(tr("Recording to %1: %2 lines")
                                       .arg(recorder_.path(), QString::number(recorder_.lines())));
    } else {
        recordStateLabel_->setText(tr("Not recording"));
    }
}
