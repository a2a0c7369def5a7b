#include "trend/trendwindow.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "trend/decimate.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"

namespace {

using trend::Unit;

constexpr qint64 kMinSpanMs = 10 * 1000;
constexpr qint64 kMaxSpanMs = 31LL * 24 * 3600 * 1000;
// A pause longer than this between two samples (an unplugged device, say) breaks the line.
constexpr qint64 kMaxPauseMs = 60 * 1000;

const char* unitText(Unit unit) {
    switch (unit) {
        case Unit::Volt:
            return "V";
        case Unit::Celsius:
            return "\u00b0C";
        case Unit::Percent:
            return "%RH";
        case Unit::State:
            return "state";
    }
    return "";
}

QColor colourOf(int index) {
    static const QColor colours[] = {
        QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
        QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
        QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
        QColor(0x17, 0xbe, 0xcf), QColor(0x39, 0x3b, 0x79), QColor(0xad, 0x49, 0x4a),
    };
    constexpr int n = sizeof colours / sizeof colours[0];
    return colours[index % n].darker(100 + 40 * (index / n));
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
    if (std::isnan(v))
        return QStringLiteral("gap");
    return QString::number(static_cast<double>(v), 'g', 7) + QLatin1Char(' ') +
           QString::fromUtf8(unitText(unit));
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
    setWindowTitle(QStringLiteral("Trends"));
    resize(1100, 620);

    seriesList_ = named(new QListWidget(this), "TrendSeries");
    seriesList_->setMaximumWidth(130);
    for (std::size_t i = 0; i < trend::kSeries.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf8(trend::kSeries[i].name), seriesList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        item->setForeground(colourOf(static_cast<int>(i)));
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
        axis->setTitleText(QString::fromUtf8(unitText(unit)));
        valueAxes_[static_cast<std::size_t>(unit)] = axis;
    }
    chart_->setAnimationOptions(QChart::NoAnimation);
    lines_ = new Lines(this);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { lines_->changed(); });
    chartView_ = named(new QChartView(chart_, this), "TrendChart");
    chartView_->setRenderHint(QPainter::Antialiasing, false);
    chartView_->setFocusPolicy(Qt::StrongFocus);
    chartView_->setMouseTracking(true);
    chartView_->viewport()->setMouseTracking(true);
    chartView_->installEventFilter(this);
    chartView_->viewport()->installEventFilter(this);

    liveBox_ = named(new QCheckBox(QStringLiteral("Live"), this), "TrendLive");
    liveBox_->setChecked(true);
    zoomInButton_ = named(new QPushButton(QStringLiteral("Zoom in"), this), "TrendZoomIn");
    zoomOutButton_ = named(new QPushButton(QStringLiteral("Zoom out"), this), "TrendZoomOut");
    savePngButton_ = named(new QPushButton(QStringLiteral("Save PNG\u2026"), this), "TrendSavePng");
    recordButton_ =
        named(new QPushButton(QStringLiteral("Record to CSV\u2026"), this), "TrendRecord");
    cursorLabel_ = named(new QLabel(this), "TrendCursor");
    cursorLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cursorLabel_->setWordWrap(true);
    recordStateLabel_ =
        named(new QLabel(QStringLiteral("Not recording"), this), "TrendRecordState");

    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(liveBox_), static_cast<QWidget*>(zoomInButton_),
          static_cast<QWidget*>(zoomOutButton_), static_cast<QWidget*>(savePngButton_),
          static_cast<QWidget*>(recordButton_), static_cast<QWidget*>(recordStateLabel_)})
        bar->addWidget(w);
    bar->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(bar);
    right->addWidget(chartView_, 1);
    right->addWidget(cursorLabel_);
    auto* row = new QHBoxLayout(this);
    row->addWidget(seriesList_);
    row->addLayout(right, 1);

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

    end_ = newest();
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

qint64 TrendWindow::newest() const {
    return samples_->size() > 0 ? samples_->time(samples_->size() - 1)
                                : QDateTime::currentMSecsSinceEpoch();
}

QValueAxis* TrendWindow::axisOf(Unit unit) const {
    return valueAxes_[static_cast<std::size_t>(unit)];
}

void TrendWindow::pickChanged() {
    // Take everything apart, then attach the picked series and the axes their units need: the
    // first unit on the left, the others on the right, so voltages and temperatures shown
    // together get an axis each.
    for (Drawn& d : drawn_) {
        chart_->removeSeries(d.legend);
        delete d.legend;
    }
    drawn_.clear();
    for (QValueAxis* axis : valueAxes_)
        if (chart_->axes().contains(axis))
            chart_->removeAxis(axis);

    std::array<bool, 4> used{};
    for (int i = 0; i < seriesList_->count(); ++i)
        if (seriesList_->item(i)->checkState() == Qt::Checked) {
            const trend::SeriesInfo& info = trend::kSeries[static_cast<std::size_t>(i)];
            auto* s = new QLineSeries();
            s->setName(QString::fromUtf8(info.name));
            QPen pen(colourOf(i));
            pen.setWidth(1);
            pen.setCosmetic(true);
            s->setPen(pen);
            drawn_.push_back({i, s, {}});
            used[static_cast<std::size_t>(info.unit)] = true;
        }
    bool left = true;
    for (std::size_t u = 0; u < used.size(); ++u) {
        if (!used[u])
            continue;
        chart_->addAxis(valueAxes_[u], left ? Qt::AlignLeft : Qt::AlignRight);
        left = false;
    }
    for (const Drawn& d : drawn_) {
        chart_->addSeries(d.legend);
        d.legend->attachAxis(timeAxis_);
        d.legend->attachAxis(axisOf(trend::kSeries[static_cast<std::size_t>(d.index)].unit));
    }
    redraw();
}

void TrendWindow::sampleAdded() {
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
        d.runs =
            trend::decimate(samples_->times(), samples_->values(info.field), from, end_, columns,
                            kMaxPauseMs, everyPoint_, &samples_->summaries(info.field));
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
    for (std::size_t u = 0; u < valueAxes_.size(); ++u) {
        if (static_cast<Unit>(u) == Unit::State) {
            valueAxes_[u]->setRange(-0.1, 1.1);
            continue;
        }
        double lo = low[u], hi = high[u];
        if (!(lo <= hi)) {
            lo = 0;
            hi = 1;
        } else if (hi - lo < 1e-6) {
            lo -= 0.5;
            hi += 0.5;
        } else {
            const double pad = (hi - lo) * 0.05;
            lo -= pad;
            hi += pad;
        }
        valueAxes_[u]->setRange(lo, hi);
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
        parts.append(QString::fromUtf8(info.name) + QStringLiteral(": ") +
                     valueText(samples_->value(info.field, i), info.unit));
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

void TrendWindow::savePng() {
    const QString path = dialogs_->saveFileAs(this, QStringLiteral("Save chart as PNG"),
                                              QStringLiteral("PNG images (*.png)"));
    if (path.isEmpty())
        return;
    redraw();
    if (!chartView_->grab().save(path, "PNG"))
        dialogs_->message(this, QStringLiteral("Could not save the chart to %1.").arg(path));
}

void TrendWindow::recordClick() {
    if (recorder_.active()) {
        recorder_.stop();
        showRecordState();
        return;
    }
    const QString path = dialogs_->saveFileAs(this, QStringLiteral("Record readings to CSV"),
                                              QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    if (!recorder_.start(path))
        dialogs_->message(this, recorder_.error());
    showRecordState();
}

void TrendWindow::showRecordState() {
    recordButton_->setText(recorder_.active() ? QStringLiteral("Stop recording")
                                              : QStringLiteral("Record to CSV\u2026"));
    recordStateLabel_->setText(recorder_.active() ? QStringLiteral("Recording to %1: %2 lines")
                                                        .arg(recorder_.path())
                                                        .arg(recorder_.lines())
                                                  : QStringLiteral("Not recording"));
}
